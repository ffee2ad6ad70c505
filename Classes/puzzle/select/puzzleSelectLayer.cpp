/*
 * Shows the stage list under a title bar with the progress, and serves as the list's data source.
 * `init` builds the nodes once, while `onEnter` runs at each return to the screen and refreshes
 * what a played stage may have changed. Touches on the two pictures in the bar are handled here,
 * those on the stages by the table. The back picture and the back key both go through `leave`,
 * which takes effect once.
 */
#include "puzzle/select/puzzleSelectLayer.h"

#include "app/Skins.h"
#include "app/ui/Builders.h"
#include "app/widgets/TitleBar.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "puzzle/select/puzzleManager.h"
#include "puzzle/select/puzzleSelectTableView.h"

namespace {

constexpr float kProgressHeight = 40;
constexpr float kBackKeyDelay = 1.5f;
constexpr float kLeaveSeconds = 0.5f;
// Rounds up so that a partly filled last row counts: (100 + 4 - 1) / 4 = 25, and 101 stages would
// give 26.
constexpr int kRowCount = (puzzleManager::kStageCount + puzzleSelectTableViewCell::kStagesPerRow - 1) /
                          puzzleSelectTableViewCell::kStagesPerRow;

}  // namespace

bool puzzleSelectLayer::init() {
    addSkinnedSky(this, 0, 0);
    addTable();
    addTopBar();
    enableTouch(TouchMode::Share, puzzleSelectTableView::kTouchPriority);
    return true;
}

void puzzleSelectLayer::addTable() {
    table_ = make<puzzleSelectTableView>(this, Size(kLayoutWidth, heightUnderTitleBar() - kProgressHeight));
    table_->setScale(DororAvuruzScene::_scaleSize);
    add(table_, fromBottom(0, kBannerHeight));
}

void puzzleSelectLayer::addTopBar() {
    addTitleBar(this, "crazy/bg_top_green.png", "crazy/puzzle_title.png");
    back_ = add(makeSprite("crazy/back.png"), fromTop(30, 460));
    achievements_ = add(makeSprite("menu_achievement.png"), fromTop(290, 460));

    Sprite* const plate = add(anchored(makeSprite("crazy/bg_progress.png"), anchor::kTop), fromTop(160, 426));
    progress_ = plate->add(makeLabel("", 16), plate->middle());
}

void puzzleSelectLayer::onEnter() {
    _isShowSeletTableLayer = true;
    g_mainLayer->showBannerBar();
    MainLayer::showVesko(VESKO::PuzzleSelect);
    // The rows read the progress as they are built, so without a reload a stage that has just been
    // opened could keep its lock.
    table_->reloadData();
    // If a pop-up is open by then, the back key stays off.
    scheduleOnce(&puzzleSelectLayer::enableBackKey, kBackKeyDelay);
    progress_->setString(
        fmt::format("{}/{}", puzzleManager::getInstance()->easyPassed, puzzleManager::kStageCount));
}

void puzzleSelectLayer::onExit() {
    _isShowSeletTableLayer = false;
}

bool puzzleSelectLayer::onTouchBegan(const Touch& touch) {
    if (popupShown_) return false;
    if (back_->containsWorldPoint(touch.location) && leave()) {
        MainLayer::hideVesko();
        MenuState::isRefreshMenuState = true;
    } else if (achievements_->containsWorldPoint(touch.location)) {
        playSound(Sound::Button);
        MainLayer::onShowAchievementsRequested();
    }
    return true;
}

/// False if the screen was already leaving.
bool puzzleSelectLayer::leave() {
    // `exchange` sets the flag and tells its old value, so a second press during the transition
    // does not pop another scene.
    if (std::exchange(leaving_, true)) return false;
    playSound(Sound::Button);
    hideSnow(this);
    director().popScene(Transition::slideFromLeft(kLeaveSeconds));
    g_mainLayer->hideBannerBar();
    return true;
}

void puzzleSelectLayer::setInputEnabled(bool enabled) {
    setTouchEnabled(enabled);
    setKeypadEnabled(enabled);
    table_->setTouchEnabled(enabled);
}

int puzzleSelectLayer::numberOfCells(const TableView& /*table*/) {
    return kRowCount;
}

float puzzleSelectLayer::cellHeight(const TableView& /*table*/, int /*index*/) {
    return heightUnderTitleBar() / 5 - 8;
}

TableCell* puzzleSelectLayer::cellAtIndex(TableView& /*table*/, int index) {
    return make<puzzleSelectTableViewCell>(index);
}
