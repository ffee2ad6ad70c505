/*
 * Builds the option panel as a dialog over the hub and carries out what its buttons ask. The
 * buttons share one handler and are told apart by tag; that handler and the back key both ask
 * ignores() first, which weighs the panel's closing flag against the hub's lock and its
 * subPanelOpen flag. There are two ways out: slideOut() animates and then calls
 * closeOptionPanel(), while goHome() calls it at once. closeOptionPanel() undoes what
 * MainLayer::showOptionPanel() did to the hub, so a new way out has to end there too.
 */
#include "classic/hub/OptionPanel.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "app/widgets/HelpLayer.h"
#include "app/widgets/Switches.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "events/invite/Invite.h"
#include "rewards/titles/TAchievementManager.h"

namespace {

constexpr float kWidth = 240;
constexpr float kHeight = 340;
constexpr float kSlideSeconds = 0.3F;

}  // namespace

bool OptionPanel::init() {
    // The dialog comes first because the helpers below add their sprites and menus to it. It sits
    // at the panel's origin, and the slides move the panel node with the dialog in it.
    dialog_ = add(MainLayer::MakeDialogBg(kWidth, kHeight, "option_title.png", true), {0, 0});
    dialog_->add(makeSprite("bg_effect1.png"), {130, 180})->runAction(spinForever(30, 360));
    // The row says what its switch is for.
    dialog_->add(makeSprite("option_sfx.png"), {kWidth / 2, kHeight - 60})->setControl(true);
    addBalance();
    addCornerButtons();
    addButtonColumn();
    slideIn();
    setKeypadEnabled(true);
    return true;
}

/// The panel stands across the menu's title button and would leave a part of its caption beside it: the
/// button goes while the panel is up.
void OptionPanel::onEnter() {
    titles().setButtonShown(false);
}

void OptionPanel::onExit() {
    titles().setButtonShown(true);
}

MenuItem* OptionPanel::makeOption(std::string_view picture, Button button) {
    MenuItem* item = makeButton(picture, {this, &OptionPanel::onOptionButtonClicked});
    // The tag is the button's whole identity: onOptionButtonClicked() casts it back to Button.
    item->setTag(button);
    return item;
}

void OptionPanel::addBalance() {
    dialog_->add(makeSprite("lucky_star.png"), {kWidth / 2 - 40, 40});
    // The balance is read once, while the panel is built: 12 stars give "×12", and a later change
    // does not reach this label.
    Label* balance = fitted(makeOutlinedLabel(fmt::format("×{}", hub_->luckyStars), 30), kWidth / 2);
    dialog_->add(anchored(balance, anchor::kLeft), {kWidth / 2 - 20, 38});
}

void OptionPanel::addCornerButtons() {
    Menu* menu = dialog_->add(Menu::create(), {kWidth - 15, kHeight - 20});
    menu->add(makeOption("ActiveCenter/quit.png", kClose), {0, 25});
    updateSoundSwitch(menu->add(scaled(makeOption("sound_box.png", kSound), 1.5F), {-85, -40}));
}

void OptionPanel::addButtonColumn() {
    MenuItem* home = makeOption("bg_button1.png", kHome);
    home->add(makeSprite("text_mainpage.png"), home->middle());
    // In the hub's Menu state there is no game to leave, so home is hidden there, though it still
    // belongs to the menu.
    home->setVisible(hub_->getCurStateId() != StateId::Menu);

    MenuItem* help = makeOption("bg_button1.png", kHelp);
    help->add(makeSprite("text_xiaotishi.png"), help->middle());

    MenuItem* tapMode = makeOption("bg_button1.png", kTapMode);
    tapMode->add(scaled(makeSprite("text_clear_mode.png"), 0.9F),
                 {tapMode->width() * 0.4F, tapMode->height() / 2});
    updateModeSwitch(tapMode, hub_->isOneTapMode);

    Menu* menu = Menu::create({home, help, hidden(makeOption("bg_button1.png", kAbout)), tapMode});
    alignItems(dialog_->add(menu, {kWidth / 2, kHeight / 2 - 10}), 15);
}

void OptionPanel::slideIn() {
    const Vec2 center = windowCenter();
    // The start lies a panel's width beyond the right edge: in a window 320 wide that is x 560,
    // and the slide ends at the centre, x 160.
    setPosition({winSize().width + kWidth, center.y});
    // The leading colons are needed: without them the name would find this member, which takes no
    // argument.
    runAction(::slideIn(center));
}

void OptionPanel::onOptionButtonClicked(MenuItem* item) {
    const auto button = static_cast<Button>(item->getTag());
    // A refused press returns before the click sound, so it stays silent.
    if (ignores(button)) return;
    SoundManager* sounds = SoundManager::sharedManager();
    switch (button) {
        case kHome: goHome(); break;
        case kHelp: openHelp(); break;
        case kAbout: hub_->showAbout(); break;
        case kTapMode: switchTapMode(item); break;
        case kClose: slideOut(); break;
        case kOpenMail: hub_->subPanelOpen = true; break;
        case kCloseMail:
            hub_->subPanelOpen = false;
            Invite::get()->requestMail(InviteType::Mail);
            break;
        case kSound:
            // The setting flips before the shared click below, so the click is requested under the
            // new setting.
            sounds->setIsSoundOn(!sounds->isSoundOn);
            updateSoundSwitch(item);
            break;
    }
    // After home the panel has already left its parent by now; this line uses only the local
    // pointer, no member.
    sounds->playSound(Sound::Button);
}

/// What opens over the panel takes the taps, and the panel's buttons wait until it has come to rest.
bool OptionPanel::ignores(Button button) const {
    // A closing panel refuses everything. An open sub-panel lets kCloseMail through, since that
    // button is what clears the flag.
    if (optionPanelClosing || (hub_->subPanelOpen && button != kCloseMail)) return true;
    // With the screen locked and no sub-panel open, sound still answers while home and help do
    // not.
    return hub_->checkScreenLocked() && button != kSound;
}

void OptionPanel::onBackKey() {
    if (ignores(kClose)) return;
    slideOut();
    SoundManager::sharedManager()->playSound(Sound::Button);
}

void OptionPanel::goHome() {
    MainLayer::saveVolume();
    hub_->resumeEventClock();
    hub_->leaveGame();
    // The panel goes without a slide. It closes after leaveGame() has returned, so
    // closeOptionPanel() reads isShowMenuState as it stands by then.
    closeOptionPanel();
    MainLayer::purchase(Request::Interstitial);
    MainLayer::trackEventInEnglish("Click classicmode setting interface home button");
}

void OptionPanel::openHelp() {
    MainLayer::trackEvent("点击小帮手按钮");
    hub_->addChild(HelpLayer::create(), HelpLayer::kZOrder);
    // From here ignores() turns presses away, the back key's included, until the flag is cleared
    // again.
    hub_->subPanelOpen = true;
}

void OptionPanel::switchTapMode(MenuItem* item) {
    const bool oneTap = !hub_->isOneTapMode;
    // The matching showPopup(false, true) is in MainLayer::AlertOkClicked(), so the alert below
    // has to appear for this to be undone.
    hub_->showPopup(true, true);
    hub_->setTouchMode(oneTap);
    updateModeSwitch(item, oneTap);
    MainLayer::trackEvent("消除模式", oneTap ? "点1下" : "点2下");
    // showAlert() drops its message when subPanelOpen is already set; the press came past
    // ignores(), which had found it clear.
    hub_->showAlert(localized(oneTap ? "havedSwitchto1mode" : "havedSwitchto2mode"));
}

void OptionPanel::slideOut() {
    // Set before the move starts, so a second press on close or the back key cannot start another
    // slide.
    optionPanelClosing = true;
    // A slide-in that is still running would otherwise go on setting the position against the move
    // out.
    stopAllActions();
    runAction(act::sequence(act::moveTo(kSlideSeconds, {-winSize().width, windowCenter().y}),
                            act::call(this, &OptionPanel::closeOptionPanel)));
    // The event clock resumes as the slide begins, not when the panel has gone.
    hub_->resumeEventClock();
}

void OptionPanel::closeOptionPanel() {
    removeFromParent();
    hub_->showPopup(false);
    // Outside the menu, the promotion slot and the banner that showOptionPanel() hid come back,
    // the banner only if bannerShown is set.
    if (MenuState::isShowMenuState) return;
    MainLayer::showVesko(VESKO::ClassicPlay);
    if (hub_->bannerShown) MainLayer::purchase(Request::ShowBanner);
}
