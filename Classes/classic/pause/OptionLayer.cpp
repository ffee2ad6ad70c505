/*
 * Runs the pause screen: a column of buttons over a backdrop, with the lucky star balance below.
 * Sound, tap mode and balance belong to the sound manager and the hub, and the screen reads them
 * from there to choose its button faces and text. Help and the tap mode notice put a veil over the
 * screen, which also switches off its buttons and keys until they are closed. The tutorial's steps
 * are tied in: one is offered on entry, the next once the notice is confirmed. Resume, main menu
 * and the keys leave through the same routine, which saves the volume first.
 */
#include "classic/pause/OptionLayer.h"

#include "app/Singleton.h"
#include "app/tutorial/TutorialsManager.h"
#include "app/ui/Builders.h"
#include "app/widgets/HelpLayer.h"
#include "app/widgets/Switches.h"
#include "classic/hub/MainLayer.h"
#include "rewards/missions/AchievementManager.h"

namespace {

/// The veil's tag and z order.
constexpr int kVeil = 200;
constexpr int kVeilOpacity = 128;
// Above the veil's 200, so the notice stays bright and its button is not covered.
constexpr int kAlertZ = 1000;
constexpr int kBalanceTag = 1425;
// The hub's star count is polled ten times a second, so a change made while the screen is open
// shows within about 0.1 seconds.
constexpr float kBalancePollInterval = 0.1F;

TutorialsManager& tutorial() {
    return TutorialsManager::GetInstance();
}

void teachIfDue(TutorialsManager::TutorialEvent step, Node* screen) {
    if (tutorial().ReadyFor(step)) tutorial().runTutorialEvent(step, screen);
}

}  // namespace

bool OptionLayer::init() {
    current_ = this;
    addChild(makeBackdrop("option_background0.png"));
    add(makeSprite("option_paused.png"), fromUpperMiddle(160, 385));
    addButtons();
    add(makeSprite("lucky_star.png"), fromLowerMiddle(126, 60));
    balance_ =
        add(anchored(makeOutlinedLabel("", 25), anchor::kLeft), fromLowerMiddle(150, 58), 0, kBalanceTag);
    // The label was made empty; this fills it before the first timed refresh.
    refreashLabel();
    schedule(&OptionLayer::refreashLabel, kBalancePollInterval);
    setKeypadEnabled(true);
    return true;
}

void OptionLayer::addButtons() {
    buttonMenu = addMenu(this);
    const auto addRow = [this](std::string_view picture, void (OptionLayer::*onPress)(), float y) {
        return buttonMenu->add(makeButton(picture, {this, onPress}), fromUpperMiddle(160, y));
    };
    buttonMenu->add(makeButton("option_resume.png", {this, &OptionLayer::onPressedResume}),
                    fromTop(302, 465));
    addRow("option_mainmenu.png", &OptionLayer::onPressedMainMenu, 285);
    addRow("mission_button.png", &OptionLayer::onMissionButton, 240);
    soundButton = addRow("sound_on.png", &OptionLayer::onSoundSwitch, 195);
    addRow("menu_help.png", &OptionLayer::onMenuShop, 150);
    // Both mode buttons lie on the same spot with the same handler, and `makeModeButton` shows one
    // of them at a time.
    oneTapButton = addRow("mode_1.png", &OptionLayer::onTouchModeSwitch, 105);
    twoTapButton = addRow("mode_2.png", &OptionLayer::onTouchModeSwitch, 105);
    // The rows are built with fixed pictures, so the real sound and tap settings are applied once
    // the buttons exist.
    updateSoundButton(SoundManager::sharedManager()->isSoundOn);
    makeModeButton(g_mainLayer->isOneTapMode);
}

void OptionLayer::updateSoundButton(bool on) {
    soundButton->setFace(makeSprite(on ? "sound_on.png" : "sound_off.png"));
}

void OptionLayer::makeModeButton(bool oneTap) {
    oneTapButton->setVisible(oneTap);
    twoTapButton->setVisible(!oneTap);
}

void OptionLayer::refreashLabel() {
    balance_->setString(fmt::format("× {}", g_mainLayer->luckyStars));
}

void OptionLayer::onEnter() {
    teachIfDue(TutorialsManager::kTapMode, this);
}

// `onEnter` has run by now, so a lesson that began there already counts: it hides the banner, and
// otherwise an interstitial is requested.
void OptionLayer::onEnterTransitionDidFinish() {
    MainLayer::purchase(tutorial().isRunning() ? Request::HideBanner : Request::Interstitial);
}

void OptionLayer::onExit() {
    g_mainLayer->showPopup(false);
    // The banner comes back only if no pop-up is open and the hub has it marked as shown.
    if (!popupShown && g_mainLayer->bannerShown) MainLayer::purchase(Request::ShowBanner);
}

void OptionLayer::onBackKey() {
    if (!takesKeys()) return;
    // While the hub's input is locked, the key just removes the hub's question, and this screen
    // stays.
    g_mainLayer->inputLocked ? g_mainLayer->removeChildByTag(hub_tag::kQuestion) : popScene();
}

// Unlike the back key, this leaves at once even with the hub's question up; `popScene` removes the
// question on the way.
void OptionLayer::onMenuKey() {
    if (takesKeys()) popScene();
}

bool OptionLayer::takesKeys() const {
    return !popupShown && !tutorial().isRunning();
}

// The old veil is removed before a new one is added, so repeated calls leave one veil at most.
void OptionLayer::isPopup(bool shown) {
    popupShown = shown;
    buttonMenu->setEnabled(!shown);
    removeChildByTag(kVeil);
    if (shown) addChild(makeDimmer(kVeilOpacity), kVeil, kVeil);
}

void OptionLayer::popScene() {
    MainLayer::saveVolume();
    playSound(Sound::Button);
    if (g_mainLayer->inputLocked) g_mainLayer->removeChildByTag(hub_tag::kQuestion);
    director().popScene();
}

void OptionLayer::onPressedResume() {
    tutorial().stopTutorialEvent(TutorialsManager::kResumeButton);
    popScene();
}

void OptionLayer::onPressedMainMenu() {
    popScene();
    g_mainLayer->leaveGame();
    MainLayer::setAnayltics("点击MainMenu", "8");
}

void OptionLayer::onMenuShop() {
    MainLayer::trackEvent("点击小帮手按钮");
    // The screen stays deaf until the help layer calls back; without that call its buttons would
    // not work again.
    addChild(HelpLayer::create([this] { isPopup(false); }), HelpLayer::kZOrder);
    isPopup(true);
}

void OptionLayer::onMissionButton() {
    MainLayer::trackEvent("点击选项界面任务按钮");
    Singleton<AchievementManager>::get()->showMissionDialog();
}

void OptionLayer::onSoundSwitch() {
    SoundManager* sound = SoundManager::sharedManager();
    sound->setIsSoundOn(!sound->isSoundOn);
    // Reads the setting back from the manager, so the picture follows what was stored.
    updateSoundButton(sound->isSoundOn);
}

// Flips the hub's mode: from one tap, `oneTap` becomes false, the two-tap button appears and the
// notice names the two-tap mode. Using the switch also ends the lesson about it.
void OptionLayer::onTouchModeSwitch() {
    tutorial().stopTutorialEvent(TutorialsManager::kTapMode);
    const bool oneTap = !g_mainLayer->isOneTapMode;
    g_mainLayer->setTouchMode(oneTap);
    makeModeButton(oneTap);
    MainLayer::trackEvent("消除模式", oneTap ? "点1下" : "点2下");
    showAlert(localized(oneTap ? "已切换到“点1下”畅爽消除模式" : "已切换到“点2下”经典消除模式"));
}

// With the veil up the buttons are off, so a second notice cannot replace `alertPanel` while the
// first is open.
void OptionLayer::showAlert(Words message) {
    isPopup(true);
    alertPanel = add(makeSprite("bg_dialog.png"), windowCenter(), kAlertZ);
    fillNotice(alertPanel, std::move(message), {this, &OptionLayer::AlertOkClicked});
}

// The buttons are enabled again before the next lesson starts, since that lesson is about pressing
// resume.
void OptionLayer::AlertOkClicked() {
    isPopup(false);
    removeChild(alertPanel);
    teachIfDue(TutorialsManager::kResumeButton, this);
}
