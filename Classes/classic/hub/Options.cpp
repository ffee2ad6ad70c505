// The player's settings, the ways into the option panel, and the small dialogs that open over it.

#include "app/Skins.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "app/widgets/HelpLayer.h"
#include "app/widgets/Switches.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "classic/hub/OptionPanel.h"

namespace {

constexpr int kSkinDecorationZ = -1;
// The about dialog at 102 covers the panel at 101, and an alert at 1000 covers both.
constexpr int kOptionPanelZ = 101;
constexpr int kAboutZ = 102;
constexpr int kAlertZ = 1000;

}  // namespace

// Applies the volume without storing it; saveVolume() writes it to the settings.
void MainLayer::changeVolume(float newVolume) {
    volume = newVolume;
    SoundManager::sharedManager()->setVolume(newVolume);
}

void MainLayer::saveVolume() {
    // Takes the value from the sound manager, not from the volume field, so what is stored is what
    // the manager holds.
    settings::setFloat("Volume", SoundManager::sharedManager()->getVolume());
    settings::flush();
}

void MainLayer::setTouchMode(bool oneTap) {
    isOneTapMode = oneTap;
    settings::setBool("touchmode", oneTap);
    settings::flush();
}

void MainLayer::enableOptionButton() {
    // The new menu takes the tag kOptionButton, so the old button is dealt with before another
    // gets the same tag.
    disableOptionButton();
    Menu* menu = add(Menu::create(), {0, 0}, 0, hub_tag::kOptionButton);
    menu->add(makeButton("option_button.png", {this, &MainLayer::onPressedOptionButton}), fromTop(25, 423));
}

bool MainLayer::canOpenOptions() const {
    return !hammerMode && !brushMode && !inputLocked && !isBoardBusy;
}

void MainLayer::onPressedOptionButton() {
    // Stricter than showOptionPanel(), which asks only about inputLocked; the main menu's own
    // button calls that one directly.
    if (!canOpenOptions()) return;
    optionGuard = 0;
    trackEvent("游戏中暂停", "3");
    showOptionPanel();
}

void MainLayer::showOptionPanel() {
    if (inputLocked) return;
    showPopup(true);
    hideVesko();
    // A panel that is still attached, even one sliding out, is kept and no second one is laid over
    // it.
    if (optionPanel && optionPanel->getParent()) return;
    purchase(Request::HideBanner);
    optionPanel = OptionPanel::create(this);
    addChild(optionPanel, kOptionPanelZ);
}

void MainLayer::showAbout() {
    // Keeps the option panel's buttons refused until the close button below clears the flag.
    subPanelOpen = true;
    Node* aboutPanel = add(MakeDialogBg(240, 340, "option_title_about.png", true), windowCenter(), kAboutZ);
    const auto close = [this, aboutPanel] {
        aboutPanel->removeFromParent();
        subPanelOpen = false;
        playSound(Sound::Button);
    };
    addMenu(aboutPanel)
        ->add(makeButton("ActiveCenter/quit.png", close),
              {aboutPanel->width() - 15, aboutPanel->height() + 5});

    const std::string about = fmt::format("{}\n\n版本：{}", localized("aboutText"), getOpt("version"));
    Label* text =
        aboutPanel->add(makeParagraph(about, 15, {aboutPanel->width() - 24, 0}), aboutPanel->middle());
    text->setOpacity(0);
    text->runAction(act::fadeIn(0.5F));
}

void MainLayer::showAlert(Words message) {
    // One step tests and sets the flag: with a sub-panel already open the message is dropped,
    // otherwise the flag is now set for this alert.
    if (std::exchange(subPanelOpen, true)) return;
    alertPanel =
        add(makeNotice(std::move(message), {this, &MainLayer::AlertOkClicked}), windowCenter(), kAlertZ);
}

void MainLayer::AlertOkClicked() {
    // Undoes the showPopup(true, true) of OptionPanel::switchTapMode().
    showPopup(false, true);
    subPanelOpen = false;
    removeChild(alertPanel);
}

void MainLayer::showHelp() {
    constexpr const char* kHelpSeenKey = "hashelp";
    // Once the key is stored the help never opens by this way again; the panel's help button does
    // not look at the key.
    if (settings::getBool(kHelpSeenKey)) return;
    addChild(HelpLayer::create(), HelpLayer::kZOrder);
    settings::setBool(kHelpSeenKey, true);
}

void MainLayer::setPlaySkin(bool on) {
    // The old decoration goes before anything is decided, so switching off needs no branch: it
    // yields kNoSkin, which fails both tests below. An active skin other than festival or winter
    // also ends with no decoration.
    removeChild(skinDecoration);
    const int skin = on ? activeSkin() : kNoSkin;
    if (skin != kSkinFestival && skin != kSkinWinter) return;
    const bool festival = skin == kSkinFestival;
    skinDecoration = add(makeSprite(festival ? "skins/3/skin_game.png" : "skins/1/skin_game.png"),
                         fromUpperMiddle(160, festival ? 351 : 371), kSkinDecorationZ);
    skinDecoration->setScale(Block::s_scale);
    fadeInAfter(skinDecoration, 2);
}
