// The main menu's life and its way into the classic game.

#include "classic/menu/MenuState.h"

#include "app/ConfigManager.h"
#include "app/effects/MovingLabel.h"
#include "app/ui/Builders.h"
#include "app/widgets/AlertView.h"
#include "classic/hub/FlyVideo.h"
#include "classic/hub/MainLayer.h"
#include "classic/saves/ClassicsManager.h"
#include "rewards/level/LevelIndicator.h"
#include "rewards/login/DailyLoginRecoder.h"
#include "rewards/lottery/Lottery.h"
#include "rewards/titles/TAchievementManager.h"

namespace {

// Above the hub's children at z 0; the buttons and the plain layer share it, so the menu, added
// second, draws over the layer.
constexpr int kMenuZ = 1;
// The same slot decides whether there is a game to resume and is the one started in `onUpdate`, so
// the two uses have to agree.
constexpr int kPlainSlot = 0;
/// The game starts once the menu has faded.
constexpr float kFadeSeconds = 1;

bool hasSavedGame() {
    return ClassicsManager::getInstance().slots[kPlainSlot].inProgress;
}

// Ten blinks in 0.8 seconds, 0.08 each, so the blink is over before the one-second fade ends and
// the game starts.
Action pressedBlink() {
    return act::blink(0.8F, 10);
}

}  // namespace

// Puts the start flags back before any node is built, since the fields outlive one visit to the
// menu. `dailyLoginShown_` is left as it is, so coming back to the menu does not show the daily
// login again.
void MenuState::onEnter() {
    nowTime = std::atoll(MainLayer::getOpt("asynchronousHttptime").c_str());
    isShowMenuState = true;
    customStart_.reset();
    navigationLock_ = 0;
    starting_ = false;
    newGame_ = false;
    startDelay_ = kFadeSeconds;

    ConfigManager::getInstance()->getConfig();
    Singleton<DailyLoginRecoder>::get();
    MainLayer::hideVesko();
    owner->hideBannerBar();
    playSound(Sound::Logo);
    owner->hideScoreBoard();
    owner->addTitle();
    owner->showTitle();
    owner->disableOptionButton();

    layer_ = owner->add(Layer::create(), {0, 0}, kMenuZ);
    menu_ = owner->add(Menu::create(), {0, 0}, kMenuZ, hub_tag::kMainMenu);
    addTitle();
    addMainButtons();
    enableResume(hasSavedGame());
    addEventButtons();
    addBottomBar();
    // `newGameButton_` has to be set by now, because half its height is taken off this button's
    // position.
    titles().createButton(fromLowerMiddle(275, 215) - Vec2{0, newGameButton_->height() / 2});
    setSkin();
}

// Runs the menu's clock. A queued custom stage wins over a start that is fading, and ends the
// frame. For a normal start `startDelay_` counts down from 1: with frames of 0.25 seconds it
// reaches 0 on the fourth, which still waits, and the game starts on the fifth.
void MenuState::onUpdate(float seconds) {
    navigationLock_ = std::max(navigationLock_ - seconds, 0.0F);
    if (std::exchange(isRefreshMenuState, false)) showDailyLogin();
    // Emptied as it is read, so one request starts one game even if the menu gets another frame.
    if (const auto start = std::exchange(customStart_, std::nullopt)) {
        owner->setCustomStage(start->stage, start->score);
        owner->setIndicatorOnTop(false);
        return;
    }
    if (!starting_) return;
    startDelay_ -= seconds;
    if (startDelay_ >= 0) return;
    owner->initBatchNode();
    // The second argument asks for the saved game: true after `resumeSavedGame`, false after
    // `startNewGame`.
    ClassicsManager::getInstance().startGame(kPlainSlot, !newGame_);
}

// Undoes what `onEnter` put into the hub. The hub's scene stays, so anything not removed here
// would remain on screen during the game.
void MenuState::onExit() {
    isShowMenuState = false;
    owner->removeChild(menu_);
    titles().removeButton();
    owner->removeTitle();
    // It faded with the menu, and the score board takes its place.
    owner->showHighScore(false);
    owner->showScoreBoard();
    owner->showBannerBar();
    owner->removeChild(layer_);
}

void MenuState::showDailyLogin() {
    // `newDay` is tested first on purpose of order: on an ordinary day the flag stays down, and
    // the panel can still open later if a new day comes.
    if (!owner->newDay || std::exchange(dailyLoginShown_, true)) return;
    ConfigManager::getInstance()->ResetRefreshCount();
    Singleton<DailyLoginRecoder>::get()->show();
}

bool MenuState::isBusy() const {
    return starting_ || owner->inputLocked;
}

// The guide is offered the press before the busy test, so it gets its press even while a game is
// starting.
bool MenuState::takesPress() {
    return !owner->passPressToGuide() && !isBusy();
}

// Without a saved game a new one starts at once. With one, the player is asked if free plays are
// left: OK starts anew, cancel resumes. With none left, the saved game resumes without a question.
void MenuState::onMenuStart() {
    if (!takesPress()) return;
    MainLayer::trackEvent("点击新游戏用户数");
    playSound(Sound::Button);
    if (!hasSavedGame()) return startNewGame();
    // The new game button was the one pressed, so it blinks although the old game goes on.
    if (!hasFreePlaysLeft()) return resumeSavedGame(newGameButton_);
    AlertView* question = AlertView::askToResume(callback(this, &MenuState::onPopupOkClicked),
                                                 callback(this, &MenuState::onPopupCancleClicked));
    owner->addChild(question, hub_tag::kVeil, hub_tag::kQuestion);
}

bool MenuState::hasFreePlaysLeft() const {
    return Lottery::GetInstance()->freePlaysLeft(owner->eventSubMode) != 0;
}

void MenuState::onMenuResume() {
    if (!takesPress()) return;
    resumeSavedGame(continueButton_);
    MainLayer::trackInBothLanguages("点击继续游戏用户数", "Click classic mode continue");
}

void MenuState::startNewGame() {
    // The question's answer comes here without passing `takesPress`, so a start already under way
    // has to be caught here.
    if (starting_) return;
    MainLayer::trackInBothLanguages("点击经典玩法新游戏", "Click classic mode newgame");
    if (owner->eventSubMode == EventSubMode::Plain) newGameButton_->runAction(pressedBlink());
    hideSprites();
    FlyVideo::saveFlyStage(1);
    starting_ = true;
    newGame_ = true;
    MainLayer::trackEvent("点击新游戏", "1");
}

void MenuState::resumeSavedGame(MenuItem* pressed) {
    logInfo("MainLayer::MenuState::onMenuResume");
    playSound(Sound::Button);
    pressed->runAction(pressedBlink());
    hideSprites();
    starting_ = true;
    newGame_ = false;
}

// Starts all the fades with the same length as `startDelay_`, so that they end together with the
// wait in `onUpdate`. It does not set `starting_`; the callers do that.
void MenuState::hideSprites() {
    // An action still running on the title could work against the fade.
    title_->stopAllActions();
    title_->runAction(act::fadeTo(kFadeSeconds, 0));
    owner->hideTitle();
    owner->goToGamePlay();
    menu_->runAction(act::fadeTo(kFadeSeconds, 0));
    titles().fadeButtonOut(kFadeSeconds);
    owner->fadeMenuLooksOut(kFadeSeconds);
    owner->setPlaySkin(true);
}

// A second call before the next frame replaces the first. The menu has to be entered already,
// because `onEnter` drops a queued request.
void MenuState::stageBegin(int stage, int score) {
    customStart_ = {stage, score};
    owner->setFromCustomStage(true);
}

// Does nothing without a saved game. Continuing goes through the same path as the new game
// question's cancel, so the new game button blinks here too.
void MenuState::onMenuLevel() {
    if (!takesPress() || !owner->savedGameExists()) return;
    const char* title = owner->isFromCustomStage() ? "挑战关卡纪录未完成！" : "经典玩法有存档！";
    AlertView* question = AlertView::create(title, "是否继续游戏？", "继续游戏", "选择关卡",
                                            callback(this, &MenuState::onEnterStageBackClicked), nullptr);
    owner->addChild(question, hub_tag::kVeil, hub_tag::kQuestion);
}

void MenuState::refreshResumeButton() {
    enableResume(owner->savedGameExists());
}
