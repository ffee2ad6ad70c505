/*
 * Draws the top of the title screen for one task: a sentence above, with progress, awards and the
 * claim button below it. The content is fixed in init from the task's state at that moment, so a
 * change of state calls for a new cell. The sentence has three forms: the closing text, an earned
 * head title, or the stages still to go.
 */
#include "rewards/titles/TAHeadCell.h"

#include "app/Utils.h"
#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "rewards/Popups.h"
#include "rewards/titles/TitleParts.h"

namespace {

constexpr float kMargin = 10;
constexpr HeadSentence kEarnedSentence{"tachievement_tips1", "tachievement_tips2", 12, 11, {246, 30},
                                       HAlign::Left};

float iconScaleOf(int kind) {
    return kind == kPropLuckyStars ? 0.45F : kind == kPropBrush ? 0.5F : 0.6F;
}

}  // namespace

TAHeadCell::TAHeadCell(const taClassicTask* task, PressHandler onClaim)
    : Sprite(achievementImage("head_bg.png")), task_(task), onClaim_(std::move(onClaim)) {}

bool TAHeadCell::init() {
    // Made before the early return, because setButtonEnabled uses the menu even when there is no
    // task.
    getMenu = addMenu(this, 1);
    addText();
    if (!task_) return true;
    addProgress();
    addAwards();
    addClaimButton();
    return true;
}

void TAHeadCell::setButtonEnabled(bool enabled) {
    getMenu->setTouchEnabled(enabled);
}

bool TAHeadCell::isHeadEarned() const {
    // The second test covers an ordinary title that is still unclaimed while the head task of its
    // section already has an award waiting. Callers must have ruled out a null task.
    return task_->awardState != kTitleInProgress &&
           (task_->isHeadTask || titles().isCurrentAchievementWithComplete(*task_));
}

void TAHeadCell::addText() {
    if (!task_ || task_->awardState == kTitleClaimed) {
        const Size box{width() - 2 * kMargin, 32};
        add(makeParagraph(localized("tachievement_tips7"), 10, box, HAlign::Left, VAlign::Center),
            {width() / 2, height() - 15});
    } else if (isHeadEarned()) {
        add(anchored(makeHeadSentence(kEarnedSentence, task_->head), anchor::kLeft),
            {kMargin, height() - 15});
    } else {
        addStagesToGo();
    }
}

void TAHeadCell::addStagesToGo() {
    const auto plain = [](std::string_view key) { return makeLabel(localized(key), 11); };
    const auto lit = [](const std::string& text) { return makeLabel(text, 11, kHighlight); };
    // With 12 stages cleared and a section target of 20, the line names 8 stages to go.
    const int toGo = task_->sectionTarget - TAchievementManager::getCurrentTaskScore(*task_, true);

    std::vector<Node*> first{plain("tachievement_tips3"), lit(std::to_string(toGo)),
                             plain("tachievement_tips4")};
    std::vector<Node*> second;
    // In Chinese the head title ends the first line; otherwise it opens the second, which is still
    // empty at this point. The closing piece is therefore appended only after this choice.
    std::vector<Node*>& headLine = MainLayer::isLanguageChinese ? first : second;
    headLine.insert(headLine.end(), {lit(task_->head), plain("tachievement_tips5")});
    second.push_back(plain("tachievement_tips6"));
    add(makeRow(first), {kMargin, height() - 8.5});
    add(makeRow(second), {kMargin, height() - 22});
}

void TAHeadCell::addProgress() {
    const int target = task_->sectionTarget;
    // An earned head title shows a full count, since the score would be 0 once the stages have
    // passed the target.
    const int cleared = isHeadEarned() ? target : TAchievementManager::getCurrentTaskScore(*task_, true);
    const Sprite* tab = add(anchored(titleSprite("tab.png"), anchor::kLeft), {15, height() / 4});
    add(anchored(makeLabel(progressText(cleared, target), 10), anchor::kLeft),
        {tab->width() + 22, height() / 4});
}

void TAHeadCell::addAwards() {
    std::vector<Node*> views;
    for (const taClassicAward& award : task_->awards) {
        views.push_back(makeAwardView(award, iconScaleOf(award.type), 9));
    }
    add(anchored(makeRow(views, 4), anchor::kCenter), {width() / 2 + 20, height() / 4});
}

void TAHeadCell::addClaimButton() {
    MenuItem* getItem = MenuItem::create(titleSprite("get.png"), onClaim_);
    // Gray is only a look. The button still takes presses, which the tutorial uses to move on, so
    // the handler itself has to check for a waiting award.
    if (!task_->hasAwardWaiting()) Utils::addGray(getItem->getFace());
    getMenu->add(anchored(getItem, anchor::kRight), {width() - 5, height() / 4});
}
