/*
 * Lays out one row from the stage data that the constructor copied: number, best score, price and
 * start button, with a ribbon if the record is new. The row takes no touches by itself; its owner
 * asks whether a point lies on the button and calls `stressPrice` when a game is about to start.
 */
#include "classic/archive/CustomTableViewCell.h"

#include "app/ui/Builders.h"

namespace {

constexpr Color kScoreColor{184, 237, 50};

}  // namespace

bool CustomTableViewCell::init() {
    // The background is 48 high in a row of 50, which leaves a gap of 2 between rows.
    add(anchored(makeNineSlice("ui_stage/bg_cell.png", 10, {300, 48}), anchor::kBottom), {150, 0});
    addStageNumber();
    addScore();
    const std::string price = localized("archivePrice", StageManager::getPriceByStage(data_.stage));
    price_ = add(makeLabel(price, 10), {150, 12}, 1);
    startButton_ = add(scaled(anchored(makeSprite("btn_long.png"), anchor::kRight), 0.6F), {295, 24});
    startButton_->add(scaled(makeSprite("ui_stage/btn_begin.png"), 1.5F), startButton_->middle());
    if (data_.state == StageData::kNew) addNewRibbon();
    return true;
}

void CustomTableViewCell::addStageNumber() {
    const std::string digits = ResourcePath::makeImagePath("ui_stage", "text_stage_num.png");
    const std::array<Node*, 3> pieces{
        makeSprite("ui_stage/text_font_di.png"),
        scaled(DigitLabel::create(std::to_string(data_.stage), digits, {18, 22}, '0'), 0.6F),
        makeSprite("ui_stage/text_font_stage.png")};
    float x = 10;
    // Each piece begins at the right edge of the one before, measured after scaling, so a number
    // with more digits pushes the last picture along.
    for (Node* piece : pieces) x = add(anchored(piece, anchor::kLeft), {x, 24})->boundingBox().maxX();
}

void CustomTableViewCell::addScore() {
    add(anchored(makeSprite("ui_stage/high_history.png"), anchor::kTopRight), {140, 41});
    Node* plate =
        add(anchored(makeNineSlice("ui_stage/bg_cell2.png", 4, {80, 15}), anchor::kTopLeft), {150, 40});
    // At most 70 wide and ending at 75, the score keeps 5 units free at both ends of the plate of
    // 80.
    Label* score = fitted(makeLabel(localized("archiveScore", data_.score), 12, kScoreColor), 70);
    plate->add(anchored(score, anchor::kRight), {75, 7});
}

void CustomTableViewCell::addNewRibbon() {
    // The pictures are drawn for a top right corner, where the start button is.
    Sprite* ribbon = add(scaled(makeSprite("bar.png"), 0.8F), {12, 36});
    // A quarter turn to the left makes a top right ribbon fit the top left corner.
    ribbon->setRotation(-90);
    ribbon->add(makeSprite("new.png"), ribbon->middle() + Vec2{3, 3});
}

void CustomTableViewCell::stressPrice(float seconds) {
    // Half the time goes into growing and half into shrinking, so the price is back at full size
    // exactly when `seconds` are over.
    price_->runAction(act::sequence(act::scaleTo(seconds / 2, 1.5F), act::scaleTo(seconds / 2, 1)));
}
