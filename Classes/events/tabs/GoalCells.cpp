/*
 * Draws one row of a goal list: reward, progress, sentence and button. The base constructor
 * settles the progress first, and the derived ones then add the parts with their own texts and
 * heights. Pictures and captions are fixed when the cell is made, but a touch asks the goal anew
 * and goes to the delegate, either to claim the reward or to pursue the goal.
 */
#include "events/tabs/GoalCells.h"

#include "events/window/Pieces.h"
#include "events/window/WordLine.h"

namespace {

/// The middle of the column between the reward and the button.
constexpr float kTextX = 124;
constexpr float kTextWidth = 108;
/// Two lines of a welfare row's tip, between its sentence and the divider.
constexpr float kTipHeight = 26;

const char* modeName(int gameType) {
    switch (gameType) {
        case ChallengeCellModel::kStageMode: return "星星闯关";
        case ChallengeCellModel::kStarUnion: return "星块拼图";
        default: return "经典玩法";
    }
}

WordLine::Pieces sentenceOf(const ChallengeCellModel& challenge) {
    // A stage above 0 decides for the stage sentence; otherwise the score is named. Stage 0, score
    // 5000 and number 3 give "每日达成", "5000", "分", "3", "次".
    auto pieces = challenge.stage > 0 ? WordLine::Pieces{"每日完成第", std::to_string(challenge.stage), "关"}
                                      : WordLine::Pieces{"每日达成", std::to_string(challenge.score), "分"};
    if (challenge.number > 0) pieces.insert(pieces.end(), {std::to_string(challenge.number), "次"});
    return pieces;
}

}  // namespace

GoalCell::GoalCell(GoalCellDelegate& delegate, Size size, GoalRecord* goal)
    : delegate_(delegate), goal_(goal) {
    setContentSize(size);
    // Caps the record itself, not just the display: 7 of 5 becomes 5 of 5. It has to happen before
    // addReward prints the progress.
    goal->progress = std::min(goal->progress, goal->target);
    add(eventDivider(size.width - 32), {size.width / 2, 4});
}

void GoalCell::addReward(float rise, float starScale) {
    const Node* tile = add(propTile(goal_->reward(), 1, starScale), {width() / 6, height() / 2 + rise});
    Node* bar = add(eventSprite("progress_bg.png"), {width() / 6, tile->boundingBox().minY() - 7});
    bar->add(fitted(makeLabel(fmt::format("{}/{}", goal_->progress, goal_->target), 9), bar->width() - 6),
             bar->middle());
}

void GoalCell::addButton(std::string_view pursueCaption) {
    button_ = add(eventButton(), {width() - 33, height() / 2 + 3});
    // Claimed is tested before reached, so a goal already paid does not offer its reward again.
    const auto caption = goal_->isClaimed()   ? "text_toget.png"
                         : goal_->isReached() ? "text_get.png"
                                              : pursueCaption;
    button_->add(eventSprite(caption), button_->middle());
    if (goal_->isClaimed()) button_->setColor(kEventGrey);
}

// Answers the band and not the sentence, so that a caller can hide the background and keep the
// words.
Node* GoalCell::addSentence(const std::vector<std::string>& pieces, float y) {
    Node* band = add(eventSprite("label_bg.png"), {kTextX, y});
    WordLine* sentence = add(make<WordLine>(11, kWhite, kEventYellow), {kTextX, y});
    sentence->show(pieces);
    // Only ever shrinks: a sentence 135 wide is scaled to 108 / 135 = 0.8, one 90 wide stays at 1.
    // The width is known only after show().
    sentence->setScale(std::min(1.0F, kTextWidth / sentence->width()));
    return band;
}

void GoalCell::touchBegan(const Touch& touch) {
    // A claimed goal ignores touches; its grey button is still there to be hit.
    if (!hits(button_, touch) || goal_->isClaimed()) return;
    if (goal_->isReached()) {
        delegate_.popupTipLayer(*goal_);
    } else {
        delegate_.pursue(*goal_);
    }
}

PayCell::PayCell(GoalCellDelegate& delegate, Size size, PayCellModel* row) : GoalCell(delegate, size, row) {
    const bool hasTip = !row->tip.empty();
    addReward(9, 0.75F);
    // With a tip the sentence moves up from 43 to 53 and gets its band. The tip, 26 high around
    // 31, then fills 18 to 44.
    addSentence({"累积充值", std::to_string(row->target), "元"}, hasTip ? 53 : 43)->setVisible(hasTip);
    if (hasTip) {
        Label* tip = makeParagraph(row->tip, 11, {kTextWidth, kTipHeight}, HAlign::Center, VAlign::Center);
        tip->setColor(kEventPaleBlue);
        add(tip, {kTextX, 31});
    }
    addButton("text_pay.png");
}

ChallengeCell::ChallengeCell(GoalCellDelegate& delegate, Size size, ChallengeCellModel* challenge)
    : GoalCell(delegate, size, challenge) {
    addReward(6, 0.8F);
    add(makeLabel(modeName(challenge->gameType), 18), {kTextX, 56});
    addSentence(sentenceOf(*challenge), 30);
    addButton("text_go.png");
}
