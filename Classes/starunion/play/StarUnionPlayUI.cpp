/*
 * Sets up the play screen, opens and closes its panels and takes the player out again. init resets
 * the shared model, restores a saved game or makes a new board, adds the parts, deals the tray and
 * tests for moves. If none is left, a timer leads to controlUI, which locks touches and shows a
 * panel; closePanels is its counterpart and gives the screen back. The flags that lock the
 * controls live partly here and partly in the model, and isIdle brings them together.
 */
#include "starunion/play/StarUnionPlayUI.h"

#include "app/Skins.h"
#include "app/SoundManager.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "starunion/model/JsonFile.h"
#include "starunion/model/StarUnionAudioPlayer.h"
#include "starunion/panels/StarUnionContinueUI.h"
#include "starunion/panels/StarUnionGameOverUI.h"
#include "starunion/panels/StarUnionPauseUI.h"

namespace {

/// The stars blink for most of this time.
constexpr float kGameOverDelay = 1.2F;
// The timer has a name so that closePanels can cancel it.
constexpr const char* kGameOverTimer = "game over";

}  // namespace

Scene* StarUnionPlayUI::newGameScene() {
    StarUnionManager::resetWeatherCharge();
    // Makes initUI start afresh even if a save can be read.
    starUnion().isResumeGame = false;
    return scene();
}

// Does nothing unless a play screen owns the model. The purchase count goes to the settings and
// the rest to the save file, and initUI reads both back.
void StarUnionPlayUI::saveGame() {
    if (!starUnion().playUI) return;
    settings::setInt(union_key::kPurchases, starUnion().continueCount);
    settings::flush();
    JsonFile::writeFile(union_key::kSaveFile);
}

StarUnionPlayUI::~StarUnionPlayUI() {
    // A screen that a new game has replaced no longer owns the model.
    const StarUnionPlayUI* owner = starUnion().playUI;
    // A newer screen has entered itself as playUI in initData, so the old one must leave the
    // blocks alone when it goes.
    if (!owner || owner == this) starUnion().releaseGame();
}

bool StarUnionPlayUI::init() {
    isShowStarUnionPlayUI = true;
    // Must come before initUI: it zeroes continueCount, which initUI then fills for a resumed
    // game.
    initData();
    initUI();
    setKeypadEnabled(true);
    enableTouch(TouchMode::Swallow);
    return true;
}

void StarUnionPlayUI::initData() {
    StarUnionManager& game = starUnion();
    game.isTouchLocked = game.isRefreshing = game.isGuiding = game.isGameOverShown = false;
    game.isHasShowTianChong = false;
    game.placeCount = game.continueCount = 0;
    game.playUI = this;
    playUnionEffect("su_begin");
    unionSave().guideStep = JsonFile::readNewGuideFile(union_key::kGuideFile);
    getPropNum();
}

void StarUnionPlayUI::initUI() {
    StarUnionManager& game = starUnion();
    // The file is read even for a new game, since it stands on the left of the test. A save that
    // can't be read leads to a new game.
    const bool resumed = JsonFile::readAndParseFile(union_key::kSaveFile) && game.isResumeGame;
    if (resumed) {
        game.initGameBySaveData();
        game.continueCount = settings::getCount(union_key::kPurchases, settings::kLargestCount);
    } else {
        game.createStarUnionBlocks();
        settings::setInt(union_key::kPurchases, 0);
    }
    // True while there is a record still to beat. A first game has none, and a game resumed at 620
    // against a record of 500 is already past it, so neither celebrates.
    isRecordAhead = game.highScore > 0 && game.curScore <= game.highScore;

    addSkinnedSky(this, -2, -1);
    addTopBar();
    addTray();
    addBoardGround();
    addPanels();
    addPropRow();
    addCells(resumed);
    // Needs the slots from addTray and, if the saved tray is empty, starts a deal at once.
    setCurrentPattern(resumed);
    // Comes after addPanels, whose closePanels would cancel the timer that this may start.
    checkForMoves();
    checkScoreFontSize(false);
    updateWeatherMenu();
}

void StarUnionPlayUI::onEnter() {
    isShowStarUnionPlayUI = true;
    MainLayer::_isShop = true;
    if (!pausePanel->isVisible()) g_mainLayer->showBannerBar();
    if (!isPanelVisible()) MainLayer::showVesko(VESKO::StarUnion);
    // onEnter also runs when the player comes back from a scene opened over this one, where the
    // counts may have changed.
    refreshItemCount();
}

void StarUnionPlayUI::onExit() {
    isShowStarUnionPlayUI = false;
    MainLayer::_isShop = false;
    g_mainLayer->hideBannerBar();
    MainLayer::hideVesko();
}

bool StarUnionPlayUI::isPanelVisible() const {
    return pausePanel->isVisible() || continuePanel->isVisible() || gameOverPanel->isVisible();
}

bool StarUnionPlayUI::isIdle() const {
    const StarUnionManager& game = starUnion();
    return !isBusy && !game.isTouchLocked && !game.isRefreshing && !game.isGuiding;
}

void StarUnionPlayUI::onBackKey() {
    // controlUI sets isTouchLocked, so the key is ignored while that lock is on, and likewise
    // during a drag, a deal or a tutorial.
    if (!isIdle()) return;
    if (starUnion().isGameOverShown) {
        // A game that is over must not be resumed, so its save is cleared instead of written.
        JsonFile::clearSaveDataFile(union_key::kSaveFile);
    } else {
        saveGame();
    }
    StarUnionManager::statisticsData(statistics::Leave);
    popSceneStarUnion();
}

void StarUnionPlayUI::popSceneStarUnion() {
    MainLayer::hideVesko();
    hideSnow(this);
    MenuState::isRefreshMenuState = true;
    director().popScene(Transition::slideFromLeft(0.5F));
}

void StarUnionPlayUI::onMenuKey() {
    if (isCheckTouch()) openPause();
}

void StarUnionPlayUI::onPauseButton() {
    if (!isCheckTouch()) return;
    MainLayer::purchase(Request::Interstitial);
    MainLayer::purchase(Request::HideBanner);
    openPause();
    MainLayer::hideVesko();
}

void StarUnionPlayUI::openPause() {
    StarUnionManager::statisticsData(statistics::Pause);
    playUnionSelect();
    controlUI(pausePanel);
}

void StarUnionPlayUI::onLuckyStarButton() {
    if (!isCheckTouch()) return;
    starUnion().isTouchLocked = true;
    playSound(Sound::Button);
    StarUnionManager::statisticsData(statistics::Shop);
    MainLayer::onShop();
}

// Returns true if the game goes on. Note the sense of the model's test: a true isGameOver() means
// here that play continues, and false starts the timer.
bool StarUnionPlayUI::checkForMoves() {
    if (starUnion().isGameOver()) return true;
    scheduleOnce(kGameOverTimer, kGameOverDelay, [this] { controlUI(continuePanel); });
    return false;
}

void StarUnionPlayUI::controlUI(StarUnionUiInterface* panel) {
    // A piece or prop still under the finger is put back first, or it would hang over the dimmed
    // screen.
    starUnionResume();
    // Has to precede the next two lines, because it clears the lock and hides the dimmer that they
    // set.
    closePanels();
    starUnion().isTouchLocked = true;
    dimmer->setVisible(true);
    // The pause leaves the game running and needs no more. For any other panel it is gameOverPanel
    // that slides in.
    if (panel == pausePanel) return pausePanel->slideIn();

    starUnion().isGameOverShown = true;
    hideUnderTiles();
    gameOverPanel->updateRetryPrice();
    gameOverPanel->setCurScore();
    gameOverPanel->slideIn();
    highScoreLabel->setString(std::to_string(starUnion().highScore));
    MainLayer::hideVesko();
}

// Returns the screen to play, whichever panel was open, and may be called with none open. A
// pending game over is dropped too.
void StarUnionPlayUI::closePanels() {
    unschedule(kGameOverTimer);
    pausePanel->dismiss();
    continuePanel->dismiss();
    gameOverPanel->dismiss();
    restoreUnderTiles();
    removeGuideLayerDone();
}

std::vector<Node*> StarUnionPlayUI::propsAndTray() const {
    std::vector<Node*> parts{fillIcon, refreshButton, videoButton};
    parts.insert(parts.end(), std::begin(slotNode), std::end(slotNode));
    return parts;
}

void StarUnionPlayUI::hideUnderTiles() {
    // The tiles take all of them, whether or not they lie across each.
    for (Node* part : propsAndTray()) {
        // Only parts that were visible are remembered, so restoreUnderTiles doesn't show one that
        // was hidden for another reason.
        if (!part || !part->isVisible()) continue;
        part->setVisible(false);
        hiddenUnderTiles.push_back(part);
    }
}

void StarUnionPlayUI::restoreUnderTiles() {
    for (Node* part : hiddenUnderTiles) part->setVisible(true);
    // Emptied so that the next closePanels doesn't show parts which have been hidden since.
    hiddenUnderTiles.clear();
}

// Lifts what controlUI has set: the lock on touches and the dimmer.
void StarUnionPlayUI::removeGuideLayerDone() {
    starUnion().isTouchLocked = false;
    dimmer->setVisible(false);
}
