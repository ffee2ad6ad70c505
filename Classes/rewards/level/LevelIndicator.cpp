/*
 * Shows the player's level and experience as a badge and opens the level dialog when it is
 * pressed. As a listener of `PersonalProfile` it gets `addExp` while the level stays and `LevelUp`
 * when it changes, and both move the bar through `setProgress`. A press goes through `showDial`,
 * where the guide may take it, to `showDiallog`, which first checks the state of the hub. The hub
 * is told when the dialog opens and again when `closeDial` removes it.
 */
#include "rewards/level/LevelIndicator.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "rewards/Popups.h"
#include "rewards/level/Experience.h"
#include "rewards/level/LevelDialog.h"
#include "rewards/level/PersonalProfile.h"

namespace {

constexpr std::string_view kDotKey = "showdot";
constexpr int kDotTag = 1;
constexpr int kDialogZ = 101;
constexpr Vec2 kBarStart{3, 3};
/// The bar's picture is one point wide, so its scale is its length.
constexpr float kBarLength = 56;

// Reports the highest mark reached: level 35 sends ReachedLevel30. It goes by the level alone, so
// level 36 sends the same request again.
void tellHostOf(unsigned level) {
    if (level >= 50) {
        MainLayer::purchase(Request::ReachedLevel50);
    } else if (level >= 30) {
        MainLayer::purchase(Request::ReachedLevel30);
    } else if (level >= 10) {
        MainLayer::purchase(Request::ReachedLevel10);
    }
}

bool hubAllowsDialog() {
    const MainLayer& hub = *g_mainLayer;
    if (hub.inputLocked || hub.hammerMode || hub.brushMode) return false;
    // While there is a menu state, its lock alone decides; without one, the dialog opens in the
    // play state only.
    if (const MenuState* menu = hub.getMenueState()) return !menu->isNavigationLocked();
    return hub.getCurStateId() == StateId::Play;
}

}  // namespace

bool LevelIndicator::init() {
    // It fades as a whole, with the menu, and shows whole or not at all under a pop-up.
    setCascadeOpacity(true);
    setControl(true);
    badge_ = add(anchored(makeSprite("bg_indicator.png"), anchor::kTopLeft), {0, 0});
    badge_->setCascadeOpacity(true);
    bar_ = badge_->add(anchored(makeSprite("progress.png"), anchor::kLeft), kBarStart);
    rightCap_ = badge_->add(anchored(makeSprite("progress_r.png"), anchor::kLeft), kBarStart);
    badge_->add(anchored(makeSprite("progress_r.png"), anchor::kRight), kBarStart)->setFlipX(true);
    levelLabel_ = badge_->add(anchored(makeLabel("", 10), anchor::kBottomRight), {60, 8});

    MenuItem* button = makeButton("blank.png", {this, &LevelIndicator::showDial});
    button->setScale(Vec2{30, 15});
    button->setOpacity(0);
    addMenu(badge_)->add(anchored(button, anchor::kBottomLeft), {0, 0});

    showDot(settings::getBool(kDotKey, true));
    // Comes last because the listener calls write to the bar, the cap and the label made above.
    Singleton<PersonalProfile>::get()->AddListener(this);
    return true;
}

void LevelIndicator::addExp(unsigned exp) {
    // The need is that of the profile's current level, so when `LevelUp` calls this the profile
    // must already hold the new level.
    const unsigned need = experienceNeededAt(Singleton<PersonalProfile>::get()->level());
    setProgress(static_cast<float>(exp) / static_cast<float>(need));
}

void LevelIndicator::LevelUp(unsigned level, unsigned exp, bool /*initial*/) {
    tellHostOf(level);
    if (level < PersonalProfile::MaxLevel) {
        addExp(exp);
    } else {
        setProgress(1);
    }
    showLevel(level);
    playSound(Sound::Select);
}

void LevelIndicator::setProgress(float fraction) {
    // Half the needed experience gives a length of 28 and puts the cap at x = 31. The clamp keeps
    // the length between 0 and 56 whatever the fraction.
    const float length = std::clamp(fraction, 0.0F, 1.0F) * kBarLength;
    bar_->setScaleX(length);
    rightCap_->setPositionX(kBarStart.x + length);
}

void LevelIndicator::showLevel(unsigned level) {
    levelLabel_->setString(localized("NumLevel", level));
    if (levelIcon_) levelIcon_->removeFromParent();
    levelIcon_ = badge_->add(anchored(makeSprite(levelIcons(level).front()), anchor::kBottomLeft), {0, 8});
    levelIcon_->runAction(act::blink(0.8, 10));
}

void LevelIndicator::showDot(bool shown) {
    // Without this, a repeated call with true would add a second dot and write the settings again.
    if (shown == dotShown_) return;
    dotShown_ = shown;
    if (shown) {
        Sprite* dot = badge_->add(makeSprite("reddot.png"), {28, 25}, 1, kDotTag);
        MainLayer::animationScale(0.5, dot, 1.0, 0.8, false);
    } else {
        badge_->removeChildByTag(kDotTag);
    }
    settings::setBool(kDotKey, shown);
    settings::flush();
}

void LevelIndicator::showDial() {
    if (!g_mainLayer->passPressToGuide()) showDiallog();
}

void LevelIndicator::showDiallog() {
    if (!hubAllowsDialog()) return;
    g_mainLayer->showPopup(true);
    const bool inPlay = g_mainLayer->getCurStateId() == StateId::Play;
    MainLayer::trackEvent(inPlay ? "点击游戏界面等级按钮" : "点击主界面等级按钮");

    dialog_ = makeLevelDialog({this, &LevelIndicator::closeDial});
    g_mainLayer->add(dialog_.get(), fromUpperMiddle(160, 240), kDialogZ);
    growIn(dialog_, 0, 0.3);
    showDot(false);
}

void LevelIndicator::closeDial() {
    if (dialog_) dialog_->removeFromParent();
    // Dropped so that a second call does not remove the panel again.
    dialog_ = nullptr;
    g_mainLayer->showPopup(false);
}
