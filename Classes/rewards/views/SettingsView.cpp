/*
 * Shows a panel where the sound and the tap mode change at the tap, with no step to confirm them.
 * Each choice is a pair of boxes with the mark on the one that matches the current setting; a
 * handler compares the tapped box with a stored pointer, applies the value and moves the mark. The
 * rows need panel_ and menu_, so init makes those first. Leaving the scene unlocks the hub's
 * input, whichever button closed the view.
 */
#include "rewards/views/SettingsView.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "rewards/Popups.h"

namespace {

constexpr Size kPanelSize{240, 240};
constexpr float kFontSize = 15;
constexpr int kMarkTag = 100;
constexpr float kMarkScale = 0.5F;

Sprite* addMark(MenuItem* box) {
    return box->add(scaled(makeSprite("daily_mark.png"), kMarkScale), box->middle(), 1, kMarkTag);
}

/// Moves the mark of a pair of boxes to the one that was tapped.
void moveMark(std::array<MenuItem*, 2> pair, MenuItem* tapped) {
    // Both boxes are cleared, so the caller need not know which one held the mark.
    for (MenuItem* box : pair) box->removeChildByTag(kMarkTag);
    // The new mark grows from nothing to 0.8, shrinks to 0.3 and settles at its usual 0.5, all in
    // 0.4 seconds.
    scaled(addMark(tapped), 0)
        ->runAction(act::sequence(act::scaleTo(0.15F, 0.8F), act::scaleTo(0.15F, 0.3F),
                                  act::scaleTo(0.1F, kMarkScale)));
    playSound(Sound::Button);
}

}  // namespace

bool SettingsView::init() {
    BaseView::init();
    panel_ = add(makeTitledPanel(kPanelSize, "option_title.png", 130, 8),
                 windowCenter() + Vec2{winSize().width, 0});
    panel_->runAction(slideIn(windowCenter()));
    menu_ = addMenu(panel_);
    addSoundRow();
    addPlayModeRows();
    addButtons();
    return true;
}

void SettingsView::onEnterTransitionDidFinish() {
    MainLayer::purchase(Request::Interstitial);
}

void SettingsView::onExit() {
    BaseView::onExit();
    g_mainLayer->inputLocked = false;
}

void SettingsView::addSoundRow() {
    addHeading("settingsSound", 190);
    soundOn_ = addChoice("on", {120, 190}, {this, &SettingsView::clickSound});
    soundOff_ = addChoice("off", {180, 190}, {this, &SettingsView::clickSound});
    addMark(SoundManager::sharedManager()->isSoundOn ? soundOn_ : soundOff_);
}

void SettingsView::addPlayModeRows() {
    addHeading("settingsPlayMode", 147);
    oneTap_ = addChoice("settingsOneTap", {120, 147}, {this, &SettingsView::clickPlayMode});
    twoTaps_ = addChoice("settingsTwoTaps", {120, 104}, {this, &SettingsView::clickPlayMode});
    addMark(g_mainLayer->isOneTapMode ? oneTap_ : twoTaps_);
}

void SettingsView::addButtons() {
    MenuItem* ok = makeCaptionedButton("text_ok.png", {this, &SettingsView::clickGeneral});
    back_ = makeCaptionedButton("text_back.png", {this, &SettingsView::clickGeneral});
    menu_->add(anchored(scaled(ok, 0.9F), anchor::kRight), {119, 51});
    menu_->add(anchored(scaled(back_, 0.9F), anchor::kLeft), {121, 51});
    addElement({ok, back_});
}

void SettingsView::addHeading(std::string_view textKey, float y) {
    panel_->add(makeLabel(localized(textKey), kFontSize, kHighlight), {55, y});
}

MenuItem* SettingsView::addChoice(std::string_view textKey, Vec2 point, PressHandler onPress) {
    MenuItem* box =
        menu_->add(anchored(makeButton("sound_box.png", std::move(onPress)), anchor::kRight), point);
    panel_->add(anchored(makeLabel(localized(textKey), kFontSize), anchor::kLeft), point + Vec2{3, 0});
    // The box lies in the points of menu_, while BaseView tests it against a point in panel_, so
    // the menu has to share the panel's origin.
    addElement({box});
    return box;
}

void SettingsView::clickSound(MenuItem* item) {
    SoundManager* sounds = SoundManager::sharedManager();
    const bool on = item == soundOn_;
    // A tap on the box that is already marked neither sets the value again nor replays the mark's
    // motion.
    if (on == sounds->isSoundOn) return;
    sounds->setIsSoundOn(on);
    moveMark({soundOn_, soundOff_}, item);
}

void SettingsView::clickPlayMode(MenuItem* item) {
    const bool oneTap = item == oneTap_;
    if (oneTap == g_mainLayer->isOneTapMode) return;
    g_mainLayer->setTouchMode(oneTap);
    moveMark({oneTap_, twoTaps_}, item);
}

void SettingsView::clickGeneral(MenuItem* item) {
    if (item == back_) {
        MainLayer::saveVolume();
        g_mainLayer->leaveGame();
    }
    // No member is used after this, since the view may be gone once it has left its parent.
    onClose();
    playSound(Sound::Button);
}
