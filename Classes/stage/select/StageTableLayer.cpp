/*
 * Shows the stage select as a scrolling table and opens it at the page of the furthest unlocked
 * stage. Each entry reloads the table from GameManager, so progress made in a stage shows on
 * return. The back button and the back key leave by the same route, which pops the scene and hides
 * the banner that entering had shown.
 */
#include "stage/select/StageTableLayer.h"

#include "app/ui/Builders.h"
#include "app/widgets/TitleBar.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "stage/model/GameManager.h"
#include "stage/select/StageTableViewCell.h"

namespace {

constexpr int kRowsPerPage = 5;
constexpr float kBackKeyDelay = 1.5F;
constexpr float kLeaveSeconds = 0.5F;

}  // namespace

bool StageTableLayer::init() {
    addChild(makeBackdrop("endLess/background_layer0.png"));
    table_ = add(StageTableView::create(this, {kLayoutWidth, heightUnderTitleBar()}),
                 fromBottom(0, kBannerHeight));
    addTopBar();
    enableTouch(TouchMode::Share, kStageTouchPriority);
    return true;
}

void StageTableLayer::addTopBar() {
    addTitleBar(this, "endLess/bg_top.png", "endLess/title_text.png");
    backButton_ = add(scaled(makeSprite("option_back.png"), 0.65F), fromTop(30, 460));
    backButton_->setFlipY(true);
}

void StageTableLayer::onEnter() {
    g_mainLayer->showBannerBar();
    // The reload has to come before the scrolling, so that the offset is set on the current rows.
    table_->reloadData();
    showFurthestStage();
    // The back key works only after this delay, counted anew on each entry.
    scheduleOnce(&StageTableLayer::enableBackKey, kBackKeyDelay);
}

void StageTableLayer::showFurthestStage() {
    const GameManager* model = GameManager::get();
    const int furthest = std::min(model->stageCount(), model->unlockedStage);
    const int page = furthest / (kRowsPerPage * StageTableViewCell::kColumns);
    // The offset is measured from the bottom of the list, so this counts the rows under the page.
    // With 20 rows, page 1 leaves 10 below it; with 12 rows, page 2 would give -3 and is held at
    // 0, the end of the list.
    const int rowsBelow = std::max(0, numberOfCellsInTableView() - kRowsPerPage * (page + 1));
    table_->setContentOffset(table_->clampOffset({0, -rowsBelow * tableCellSizeForIndex().height}));
}

int StageTableLayer::numberOfCellsInTableView() {
    return rowsFor(GameManager::get()->stageCount(), StageTableViewCell::kColumns);
}

Size StageTableLayer::tableCellSizeForIndex() {
    // Five rows fill the space under the title bar exactly, which the page arithmetic counts on.
    return {kLayoutWidth, heightUnderTitleBar() / kRowsPerPage};
}

TableCell* StageTableLayer::tableCellAtIndex(int row) {
    return make<StageTableViewCell>(row);
}

bool StageTableLayer::onTouchBegan(const Touch& touch) {
    if (!backButton_->containsWorldPoint(touch.location)) return false;
    leave();
    MenuState::isRefreshMenuState = true;
    return true;
}

void StageTableLayer::onBackKey() {
    // Switched off first, so that a second press during the half-second transition cannot pop
    // another scene.
    setKeypadEnabled(false);
    leave();
}

void StageTableLayer::leave() {
    playSound(Sound::Button);
    director().popScene(Transition::slideFromLeft(kLeaveSeconds));
    g_mainLayer->hideBannerBar();
}

void StageTableLayer::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    // The table takes touches on its own, so switching only the layer would leave the list active
    // under the gift pop-up.
    table_->setTouchEnabled(enabled);
}

void StageTableLayer::ShowReddotVisible() {
    // The marker is looked up by its tag and may be absent, in which case nothing happens.
    if (Node* marker = getChildByTag(kRedDotTag)) marker->setVisible(GameManager::get()->hasGiftToClaim());
}
