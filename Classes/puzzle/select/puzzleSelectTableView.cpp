/*
 * Draws the stages as rows of numbered plates and starts the one that is tapped. A row builds its
 * items from the row number, and each item sets its picture, number colour and lock from the
 * progress at that moment. The table passes the end of a touch to the touched row, which looks for
 * an open item under it and pushes the play scene.
 */
#include "puzzle/select/puzzleSelectTableView.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "puzzle/select/puzzleManager.h"

namespace {

constexpr Color kNumberColor{22, 31, 103};
constexpr Color kNextStageColor{0, 70, 119};
constexpr int kFirstItemTag = 100;
constexpr int kItemY = (436 - MainLayer::_bannerOffset) / 10;
constexpr float kEnterSeconds = 0.5f;

}  // namespace

bool puzzleSelectCellItem::init() {
    setControl(true);
    // With 7 stages passed, 8 is open and has its own number colour, while 9 and up are locked.
    const int nextStage = puzzleManager::getInstance()->easyPassed + 1;
    setPicture(ResourcePath::makeImagePath(isHardPuzzle(stage_) ? "crazy/img_normal_hard.png"
                                                                : "crazy/img_normal.png"));
    add(makeLabel(std::to_string(stage_), 22, stage_ == nextStage ? kNextStageColor : kNumberColor),
        middle());
    lock_ = add(makeSprite("crazy/img_locked.png"), middle());
    setLock(stage_ > nextStage);
    return true;
}

void puzzleSelectTableViewCell::setData(int row) {
    removeAllChildren();
    for (int place = 0; place < kStagesPerRow; ++place) {
        // Row 2, place 3 gives index 11, which the item shows as stage 12.
        const int index = row * kStagesPerRow + place;
        if (index >= puzzleManager::kStageCount) break;
        add(puzzleSelectCellItem::create(index), Vec2(40 + 80 * place, kItemY), 0, kFirstItemTag + place);
    }
}

void puzzleSelectTableViewCell::touchBegan(const Touch& touch) {
    for (int place = 0; place < kStagesPerRow; ++place) {
        const auto* const item = getChildByTag<puzzleSelectCellItem>(kFirstItemTag + place);
        // A short last row has no item for some of the tags.
        if (!item || item->isLocked() || !item->containsWorldPoint(touch.location)) continue;
        MainLayer::trackEvent(fmt::format("点击解谜第{}关", item->stage()));
        director().pushScene(DororAvuruzScene::scene(item->stage()),
                             Transition::slideFromRight(kEnterSeconds));
        return MainLayer::hideVesko();
    }
}

puzzleSelectTableView::puzzleSelectTableView(TableSource* source, Size viewSize)
    : TableView(source, viewSize) {
    enableTouch(TouchMode::Share, kTouchPriority);
}

bool puzzleSelectTableView::onTouchBegan(const Touch& touch) {
    TableView::onTouchBegan(touch);
    return true;
}

void puzzleSelectTableView::onTouchEnded(const Touch& touch) {
    // The cast gives null when no row of stages was touched.
    if (auto* const row = dynamic_cast<puzzleSelectTableViewCell*>(touchedCell())) row->touchBegan(touch);
    TableView::onTouchEnded(touch);
}
