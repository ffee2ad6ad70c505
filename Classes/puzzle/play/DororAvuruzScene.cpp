/*
 * Runs the play screen as a small state machine: it waits for the scene transition, plays the
 * intro, then lets the player play until the stage is finished. `switchState` stores the new state
 * and triggers its entry work, while `update` times the intro and drives the settling of the
 * board. Restarting or moving on rebuilds the blocks and goes back to the intro in the same
 * screen. `isAtRest` gathers the conditions that hold back input, and `later` turns a
 * `DelayedStep` into an action for work that has to wait.
 */
#include "puzzle/play/DororAvuruzScene.h"

#include "app/Skins.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "app/widgets/BalanceLabel.h"
#include "app/widgets/NewPlayerGuide.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/popups/PStarResultLayer.h"
#include "puzzle/select/puzzleManager.h"

namespace {

constexpr float kIntroSeconds = 3;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kRestartAdDelay = 0.3f;
constexpr int kDimmerOpacity = 128;

}  // namespace

Action DororAvuruzScene::LoadAnimate(std::string_view name, int first, int last, int fps) {
    // The number is padded to three digits: `hammer` and 1 give hammer001.png.
    return animateNumbered(std::string(name) + "{:03}.png", first, last, 1.0f / fps);
}

DororAvuruzScene::DororAvuruzScene(int stage) : stage_(stage), firstPlay_(puzzleManager::isFirstPlay()) {
    _instance = this;
    isShowDororAvuruzScene = true;
}

DororAvuruzScene::~DororAvuruzScene() {
    // Another screen may have registered itself by now, and its pointer must survive.
    if (_instance == this) _instance = nullptr;
}

bool DororAvuruzScene::init() {
    resultPictures_ = ResourcePath::preloadImages(PStarResultLayer::pictures());
    addSkinnedSky(this, kBackdropZ, 0);
    addBoard();
    addHud();
    // Needs the HUD, since it writes the stage label. The blocks come after it because they are
    // made from `stageData_`.
    loadStage(stage_);
    createStagePStars();
    enableTouch(TouchMode::Swallow);
    scheduleUpdate();
    return true;
}

void DororAvuruzScene::onEnter() {
    _instance = this;
    showBanner(true);
    MainLayer::showVesko(VESKO::PuzzlePlay);
    setPlaySkin(true);
}

void DororAvuruzScene::onEnterTransitionDidFinish() {
    // Entering again from a later state does not replay the intro.
    if (state_ == PGameState::AwaitingTransition) switchState(PGameState::Intro);
    _updateShopsLabel = true;
}

void DororAvuruzScene::onExit() {
    _instance = nullptr;
}

void DororAvuruzScene::update(float seconds) {
    updateState(seconds);
    // Rockets may still be clearing blocks, so the board does not settle until the last one has
    // landed.
    if (popping_ && rocketsInFlight_ == 0) checkPStars();
    if (std::exchange(_updateShopsLabel, false)) balanceLabel_->RefreshLuckStarsLabel();
}

void DororAvuruzScene::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    popupShown_ = !enabled;
    updateItemRemainder();
}

void DororAvuruzScene::setShowPopup(bool shown) {
    // A repeated call with the same value ends here, so a second dimmer is never stacked on the
    // first.
    if (std::exchange(popupShown_, shown) == shown) return;
    if (dimmer_) dimmer_->removeFromParent();
    if (shown) dimmer_ = add(makeDimmer(kDimmerOpacity), {0, 0}, kDimmerZ);
}

bool DororAvuruzScene::isAtRest() const {
    return state_ == PGameState::Playing && !popupShown_ && !popping_ && rocketsInFlight_ == 0 &&
           !undoRunning_ && isAllStarsNormal();
}

void DororAvuruzScene::loadStage(int stage) {
    stage_ = stage;
    stageData_ = PStageData(puzzleFileOf(stage));
    updateStageLabel();
}

void DororAvuruzScene::restartStage(bool fromButton) {
    createStagePStars();
    switchState(PGameState::Intro);
    if (fromButton) scheduleOnce(&DororAvuruzScene::showPopAD, kRestartAdDelay);
}

void DororAvuruzScene::starNextStage() {
    if (stage_ >= puzzleManager::kStageCount) return leave();
    // Makes `MenuCallback` ignore the buttons until `delayCreateStagePStars` has started the new
    // blocks.
    ready_ = false;
    loadStage(stage_ + 1);
    restartStage(false);
}

void DororAvuruzScene::backToMenu() {
    MainLayer::trackEvent(fmt::format("{}关中返回解谜主界面", stage_));
    leave();
}

void DororAvuruzScene::leave() {
    isShowDororAvuruzScene = false;
    MainLayer::hideVesko();
    hideSnow(this);
    director().popScene(Transition::slideFromLeft(kLeaveSeconds));
}

void DororAvuruzScene::showPopAD() {
    MainLayer::purchase(Request::Interstitial);
}

void DororAvuruzScene::showBanner(bool shown) {
    shown ? g_mainLayer->showBannerBar() : g_mainLayer->hideBannerBar();
}

void DororAvuruzScene::switchState(PGameState state) {
    // The state is stored before its entry work runs, so code called from there already sees the
    // new one. Switching to the current state does nothing.
    if (std::exchange(state_, state) != state) onEnterState(state);
}

void DororAvuruzScene::onEnterState(PGameState state) {
    switch (state) {
        case PGameState::Intro:
            onUIEnter();
            timeLabel_->setString(localized("countDown", 0));
            // The label already reads 0, so the first tick that counts writes 1.
            elapsedSeconds_ = 1;
            schedule(&DororAvuruzScene::updateCountDown, 1);
            break;
        case PGameState::Playing:
            delayCreateStagePStars();
            timerRunning_ = true;
            break;
        case PGameState::Finished: timerRunning_ = false; break;
        case PGameState::AwaitingTransition: break;
    }
}

void DororAvuruzScene::updateState(float seconds) {
    if (state_ != PGameState::Intro) return;
    introClock_ += seconds;
    if (introClock_ < kIntroSeconds) return;
    // Cleared for the next intro, which would otherwise end on its first frame.
    introClock_ = 0;
    switchState(PGameState::Playing);
}

/// Despite its name the clock counts up, and no limit ends a stage.
void DororAvuruzScene::updateCountDown() {
    // A skipped tick leaves `elapsedSeconds_` alone, so time spent in a popup or in this screen's
    // tutorial is not counted.
    if (!timerRunning_ || popupShown_ || NewPlayerGuide::getInstance()->owner() == this) return;
    timeLabel_->setString(localized("countDown", elapsedSeconds_++));
}

Action DororAvuruzScene::later(float delay, DelayedStep step) {
    // The action holds a bare `this` and must not outlive the screen.
    return act::sequence(act::delay(delay), act::call([this, step] { delayCallback(step); }));
}

void DororAvuruzScene::delayCallback(DelayedStep step) {
    switch (step) {
        case DelayedStep::WinAnimation: showResultAnimation(); break;
        case DelayedStep::WinPopup: showWinPopup(); break;
        case DelayedStep::EndOfUndo: undoRunning_ = false; break;
        case DelayedStep::RemovePriceNotice: removeChildByTag(kPriceNoticeTag); break;
    }
}
