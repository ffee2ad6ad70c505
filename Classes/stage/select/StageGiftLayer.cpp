/*
 * Builds the gift list over a dimmer and acts as the data source of its own table. It closes
 * itself when the close button is touched and gives the touches back to its parent, so it has to
 * be a child of the screen whose touches were switched off.
 */
#include "stage/select/StageGiftLayer.h"

#include "app/ui/Builders.h"
#include "stage/model/GameManager.h"

namespace {

constexpr Size kPanelSize{285, 307};
constexpr int kVisibleRows = 3;
constexpr int kDimmerOpacity = 128;

}  // namespace

bool StageGiftLayer::init() {
    const auto [width, height] = kPanelSize;
    addChild(makeDimmer(kDimmerOpacity));
    NineSlice* panel = add(makeNineSlice("endLess/bg_stage.png", 13, kPanelSize), windowCenter());
    Sprite* header = panel->add(makeSprite("bg_gift1.png"), {width / 2, height - 5});
    header->add(makeSprite("endLess/title_gift.png"), {89, 32});
    closeButton_ = panel->add(makeSprite("endLess/btnClose.png"), {width - 15, height + 15});
    panel->add(makeStarPlate(), {width / 2, header->getPositionY() - 25});
    // Three rows of 82 make the table 246 high. Its width of 259 leaves 13 on either side of the
    // panel, which matches its position below.
    const Size tableSize{StageGiftCell::kSize.width, kVisibleRows * StageGiftCell::kSize.height};
    panel->add(StageTableView::create(this, tableSize), {13, 13});
    enableTouch(TouchMode::Share, kStageTouchPriority);
    return true;
}

Node* StageGiftLayer::makeStarPlate() {
    const GameManager* model = GameManager::get();
    NineSlice* plate = makeNineSlice("endLess/bg_num.png", 9, {73, 23});
    plate->add(scaled(makeSprite("endLess/icon_0.png"), 0.65F), plate->middle() - Vec2{15, 0});
    // Keeps the number shown from exceeding what the stages can give.
    const int stars = std::min(model->getStageMaxStars(), model->getStageAllStars());
    DigitLabel* number = DigitLabel::create(
        std::to_string(stars), ResourcePath::makeImagePath("endLess/num_text.png"), kStarDigitCell, '/');
    plate->add(anchored(number, anchor::kLeft), plate->middle());
    return plate;
}

int StageGiftLayer::numberOfCells(const TableView&) {
    return rowsFor(static_cast<int>(GameManager::get()->gifts.size()), StageGiftCell::kColumns);
}

bool StageGiftLayer::onTouchBegan(const Touch& touch) {
    if (closeButton_->containsWorldPoint(touch.location)) {
        // The parent has to be reached before the removal, which cuts the link to it.
        getParent()->setTouchEnabled(true);
        removeFromParent();
    }
    return true;
}
