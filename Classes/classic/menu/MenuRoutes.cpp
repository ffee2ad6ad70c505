// The main menu's ways to everything but the classic game.

#include "app/SoundManager.h"
#include "app/effects/MovingLabel.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "classic/menu/MoreGameLayer.h"
#include "events/window/ActiveCenterLayer.h"
#include "linkstars/screens/MainScene.h"
#include "puzzle/select/puzzleSelectLayer.h"
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"
#include "stage/select/StageTableLayer.h"
#include "starunion/panels/StarUnionMenuUI.h"

namespace {

constexpr float kNavigationLockSeconds = 1.5F;

/// Places in the bottom bar that have no button in this edition.
constexpr int kBoxButtonTag = 34;
constexpr int kHeartsButtonTag = 36;

}  // namespace

// A successful test also takes the lock: it sets 1.5 seconds during which further navigation
// presses are refused. Call it last among the conditions, so that a press refused for another
// reason does not use it up.
bool MenuState::takeNavigationLock() {
    if (isBusy() || navigationLock_ > 0) return false;
    navigationLock_ = kNavigationLockSeconds;
    return true;
}

void MenuState::onMenuLinkStar() {
    if (!takesPress()) return;
    MainLayer::trackInBothLanguages("点击星星连线", "Click link star");
    director().pushScene(make<MainScene>(), Transition::slideFromRight(0.3F));
}

void MenuState::onMenuEndless() {
    // The lock keeps a quick double tap from pushing the scene twice.
    if (takeNavigationLock()) onPopupOkClicked1();
}

void MenuState::onPopupOkClicked1() {
    if (owner->passPressToGuide()) return;
    MainLayer::trackEvent("点击更多玩法人数");
    director().pushScene(MoreGameLayer::scene(), Transition::slideFromRight(0.5F));
}

void MenuState::onMenuShop() {
    // This test covers only the menu. onPressedShopButton() makes its own, so the click sounds
    // even when the hub then keeps the shop shut.
    if (isBusy()) return;
    playSound(Sound::Button);
    owner->onPressedShopButton();
    MainLayer::trackEvent("点击游戏中商城", "9");
}

void MenuState::onMenuBottom(MenuItem* item) {
    // The guide comes before the lock: a press that the guide takes leaves the lock free for the
    // next one.
    if (owner->passPressToGuide() || !takeNavigationLock()) return;
    switch (item->getTag()) {
        case hub_tag::kLeaderboardButton: onMenuRanking(); break;
        case hub_tag::kAchievementsButton: MainLayer::onShowAchievementsRequested(); break;
        case hub_tag::kOptionsButton: onAbout(); break;
        case kBoxButtonTag: onBox(); break;
        case kHeartsButtonTag: enterHeartsEvent(); break;
        default: break;
    }
}

void MenuState::onMenuRanking() {
    if (isBusy()) return;
    playSound(Sound::Button);
    MainLayer::onShowLeaderboardRequested();
}

void MenuState::onAbout() {
    if (isBusy()) return;
    // Goes past canOpenOptions(), which asks about hammer, brush and a busy board;
    // showOptionPanel() still refuses under an input lock.
    owner->showOptionPanel();
    MainLayer::trackEvent("点击主界面设置按钮");
}

void MenuState::enterHeartsEvent() {
    // The sub-mode is set and the labels are switched before onMenuStart(), so the game starts
    // with the event already chosen.
    owner->eventSubMode = EventSubMode::Hearts;
    owner->levelLabel->setVisible(false);
    owner->timerLabel->setVisible(true);
    owner->showIndicator(false);
    onMenuStart();
    MainLayer::trackEvent("点击七夕活动按钮");
}

void MenuState::onEventMenu() {
    if (!takesPress()) return;
    ActiveCenterLayer::openOverHub();
    MainLayer::trackEvent("点击主页面活动");
}

void MenuState::onSignMenu() {
    // The window is opened first, and its sign-in item is then chosen on the window that the call
    // returns.
    if (takesPress()) ActiveCenterLayer::openOverHub()->onActiveItem(kActiveItemType::SignIn);
}

void MenuState::onGamePlay(ActiveEventType screen) {
    // The four screens opened here share one slide of 0.33 seconds. The shop pushes its own scene
    // with its own transition and refuses to open twice.
    const auto open = [](Scene* scene) { director().pushScene(scene, Transition::slideFromRight(0.33F)); };
    switch (screen) {
        case ActiveEventType::StarUnion: open(StarUnionMenuUI::scene()); break;
        case ActiveEventType::Puzzle: open(puzzleSelectLayer::scene()); break;
        case ActiveEventType::StageMode: open(StageTableLayer::scene()); break;
        case ActiveEventType::LinkStars: open(MainScene::createWithNowLevelsLayer()); break;
        case ActiveEventType::Shop: MainLayer::onShop(); break;
    }
}

void MenuState::onBox() {
    if (!isBusy()) MainLayer::purchase(Request::MenuBox);
}

void MenuState::onCode() {
    if (!isBusy()) MainLayer::purchase(Request::RedeemCode);
}

void MenuState::onMoreGameShop() {
    if (!isBusy()) MainLayer::purchase(Request::MoreGames);
}

void MenuState::onMenuOption() {
    // Unlike onAbout(), this way passes through the hub's canOpenOptions().
    owner->onPressedOptionButton();
}

void MenuState::onMenuEndLessPlay() {
    if (!takeNavigationLock()) return;
    playSound(Sound::Button);
    moreModesButton_->runAction(act::blink(0.8F, 10));
    // Clears the request that onPopupCancleClicked1() sets just before it pushes the endless
    // scene; this method pushes no scene itself.
    GameManager::get()->resumeRequested = false;
    MainLayer::trackEvent("点击星星闯关人数");
}

void MenuState::onPopupCancleClicked1() {
    // Set before the scene is created, so that the endless layer can find the request while it is
    // being built.
    GameManager::get()->resumeRequested = true;
    director().pushScene(EndlessLayer::scene(), Transition::slideFromBottom(0.5F));
}

void MenuState::showVideo() {
    if (!takesPress()) return;
    MainLayer::trackEvent("点击送10个幸运星");
    // Nothing is paid here. The stars come when the host reports the video watched and
    // videoCallBack() finds the gift mark.
    MainLayer::watchForGiftStars();
}
