/*
 * Opens the pause panel and carries out its three choices: go home, resume, or switch the tap
 * mode. One handler serves all the plates and tells them apart by tag. Opening dims the screen and
 * blocks input through `showPopup`; going home and resuming both undo that, while switching the
 * mode leaves the panel open under a notice.
 */
#include "app/ui/Builders.h"
#include "app/widgets/PausePlates.h"
#include "app/widgets/Switches.h"
#include "classic/hub/MainLayer.h"
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"

namespace {

enum ButtonTag { kHomeTag = 1, kTapModeTag = 4, kResumeTag = 5 };

constexpr Size kTileSize{80, 57};
constexpr Size kSwitchSize{180, 40};

}  // namespace

void EndlessLayer::showOptionPanel() {
    // This also prevents a second panel, as input is blocked while one is open.
    if (!takesInput()) return;
    MainLayer::purchase(Request::Interstitial);
    showPopup(true);
    MainLayer::hideVesko();
    g_mainLayer->hideBannerBar();
    MainLayer::trackEvent("点击闯关暂停界面");

    const auto [width, height] = winSize();
    // Half a tile plus 10 is 50 points to each side of the middle, which leaves a gap of 20
    // between the tiles.
    const float tileOffset = kTileSize.width / 2 + 10;
    const PressHandler onPress{this, &EndlessLayer::onOptionButtonClicked};
    // After a resume the old panel slides out for 0.3 seconds while input is already back, so it
    // may still hold the tag.
    removeChildByTag(kPausePanelTag);
    Menu* panel = add(Menu::create(), {width, 0}, kPausePanelTag, kPausePanelTag);
    panel->add(makePausePlate("un_pauseuihomebtn.png", kHomePlateColor, kTileSize, onPress),
               {width / 2 - tileOffset, 0.6F * height}, 0, kHomeTag);
    panel->add(makePausePlate("un_pauseuiconbtn.png", kResumePlateColor, kTileSize, onPress),
               {width / 2 + tileOffset, 0.6F * height}, 0, kResumeTag);
    MenuItem* tapMode = makeTapModePlate(kSwitchSize, onPress);
    showTapMode(panel->add(tapMode, {width / 2, 0.45F * height + 2}, 0, kTapModeTag),
                g_mainLayer->isOneTapMode);
    panel->runAction(act::sequence(act::moveTo(0.3F, {width / 2 - 15, 0}), act::moveTo(0.1F, {8, 0}),
                                   act::moveTo(0.05F, {0, 0})));
}

void EndlessLayer::onOptionButtonClicked(MenuItem* button) {
    // While the notice stands, the plates beneath it do not react.
    if (alert_) return;
    playSound(Sound::Button);
    switch (button->getTag()) {
        case kHomeTag: return goHome();
        case kResumeTag: return resumePlay();
        default: return switchTapMode(button);
    }
}

void EndlessLayer::goHome() {
    MainLayer::trackEvent(fmt::format("{}关中返回闯关主界面", model_->stageIndex + 1));
    MainLayer::saveVolume();
    model_->saveGame();
    model_->leavePlayLayer();
    removeChildByTag(kPausePanelTag);
    showPopup(false);
    MainLayer::showVesko(VESKO::StageMode);
}

void EndlessLayer::resumePlay() {
    g_mainLayer->showBannerBar();
    Menu* panel = getChildByTag<Menu>(kPausePanelTag);
    // Disabled at once, so that no plate can be pressed during the slide out.
    panel->setEnabled(false);
    panel->stopAllActions();
    panel->runAction(act::sequence(act::moveTo(0.3F, {-kLayoutWidth, 0}), act::removeSelf()));
    showPopup(false);
    MainLayer::showVesko(VESKO::StageMode);
}

void EndlessLayer::switchTapMode(MenuItem* button) {
    MainLayer::trackEvent("点击闯关切换消除模式");
    const bool oneTap = !g_mainLayer->isOneTapMode;
    // `tapStar` reads this mode at each tap, so the switch holds from the next tap on.
    g_mainLayer->setTouchMode(oneTap);
    showTapMode(button, oneTap);
    showAlert(localized(oneTap ? "havedSwitchto1mode" : "havedSwitchto2mode"));
    MainLayer::trackEvent("消除模式", oneTap ? "点1下" : "点2下");
}

void EndlessLayer::showAlert(Words text) {
    const auto close = [this] { removeChild(alert_); };
    alert_ = add(makeNotice(std::move(text), close, localized("ok")), windowCenter(), kAlertZ);
}
