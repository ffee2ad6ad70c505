// How the main menu looks.

#include "app/Skins.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "app/widgets/BalanceLabel.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"

namespace {

constexpr float kBottomButtonScale = 0.85F;
constexpr const char* kTitlePicture = "title_kelvara.png";
/// The middle of the tagline's ribbon, from the title's lower left corner.
constexpr Vec2 kTaglinePlace{148, 17};

void addWinterTrim(MenuItem* button, std::string_view picture, Vec2 position, Vec2 anchor) {
    // The trim is the button's child, so it moves and scales with the button.
    fadeInAfter(button->add(anchored(makeSprite(picture), anchor), position, 1), 2);
}

}  // namespace

std::vector<std::string_view> MenuState::largestPictures() {
    return {kTitlePicture, "bg_hiscore.png"};
}

void MenuState::addTitle() {
    // The title stands above the window's middle by 90 plus a third of centerDownHeight: a value
    // of 60 puts it 110 up.
    title_ = layer_->add(makeSprite(kTitlePicture), windowCenter() + Vec2{0, 90 + centerDownHeight / 3}, 1);
    title_->setScale(Block::s_scale);
    // The tagline is a picture of its own, so that a pop-up that lies across it puts it aside alone.
    title_->setCascadeOpacity(true);
    // As a child of the title, the tagline fades with it and is found by its tag.
    title_->add(makeSprite("title_tagline.png"), kTaglinePlace, 0, kTaglineTag)->setControl(true);
    fadeInAfter(title_, 0);
}

void MenuState::addMainButtons() {
    // Each button starts at scale 0, waits its turn and then grows for 0.2 seconds. The waits
    // follow the heights, not the order of the calls: 215, 177, 143 and 102 appear after 0.4, 0.5,
    // 0.6 and 0.7 seconds, so the column fills from the top down and is complete at 0.9.
    const auto addButton = [this](std::string_view picture, float y, float wait,
                                  void (MenuState::*onPress)()) {
        MenuItem* button =
            menu_->add(scaled(makeButton(picture, {this, onPress}), 0), fromLowerMiddle(160, y));
        button->runAction(act::sequence(act::delay(wait), Block::scaleTo(0.2F, 1)));
        return button;
    };
    newGameButton_ = addButton("menu_start.png", 215, 0.4F, &MenuState::onMenuStart);
    continueButton_ = addButton("menu_resume.png", 177, 0.5F, &MenuState::onMenuResume);
    moreModesButton_ = addButton("menu_moregame.png", 102, 0.7F, &MenuState::onMenuEndless);
    linkStarsButton_ = addButton("menu_shop.png", 143, 0.6F, &MenuState::onMenuLinkStar);
    menu_->add(makeBalanceButton({this, &MenuState::onMenuShop}), fromTop(270, 460));
}

void MenuState::enableResume(bool enabled) {
    continueButton_->setEnabled(enabled);
    // The picture is changed along with the enabled state, so a button that takes no press also
    // looks that way.
    continueButton_->setFace(makeSprite(enabled ? "menu_resume.png" : "menu_resume_disabled.png"));
}

void MenuState::addEventButtons() {
    MenuItem* events = hidden(makeButton("ActiveCenter/item_event.png", {this, &MenuState::onEventMenu}));
    menu_->add(events, fromTop(293, 425))->setScale(Block::s_scale);
    Sprite* dot = events->add(makeSprite("reddot.png"), events->getContentSize().topRight(), 1);
    MainLayer::animationScale(0.7F, dot, 0.8F, 1, true);

    MenuItem* signIn = hidden(makeButton("ActiveCenter/item_sign.png", {this, &MenuState::onSignMenu}));
    // The sign-in button takes its place from the events button, 33 to its left, so the events
    // button must be positioned first.
    menu_->add(signIn, events->getPosition() - Vec2{33, 0})->setScale(Block::s_scale);
}

void MenuState::addBottomBar() {
    for (const int tag :
         {hub_tag::kLeaderboardButton, hub_tag::kAchievementsButton, hub_tag::kOptionsButton}) {
        // The tag's last digit picks the picture, so a tag of 34 would load bottom_4.png.
        // Renumbering the tags means renaming the pictures.
        MenuItem* button =
            makeButton(fmt::format("bottom_{}.png", tag % 10), {this, &MenuState::onMenuBottom});
        animationScale(menu_->add(button, fromBottom(0, 50), 0, tag), kBottomButtonScale);
    }
    // Called after the loop, when all three buttons are in the menu; until then they share x 0.
    owner->checkBottomPos();
}

void MenuState::animationScale(Node* node, float scale) {
    // Growth starts from nothing, so the scale given is the final one: the bottom buttons end at
    // 0.85, not at full size.
    node->setScale(0);
    node->runAction(act::scaleTo(0.7F, scale));
}

// Needs the title and the main buttons to exist already. Festival and new year change only the
// title, winter also trims three buttons, and other skins leave the menu as it was built.
void MenuState::setSkin() {
    const int skin = activeSkin();
    if (skin == kSkinFestival) replaceTitle("skins/3/skin_logo.png");
    if (skin == kSkinNewYear) replaceTitle("skins/2/skin_logo.png");
    if (skin != kSkinWinter) return;

    replaceTitle("skins/1/skin_logo.png");
    // Has to follow replaceTitle(), because title_ now points to the new sprite.
    fadeInAfter(title_, 0);
    const Size start = newGameButton_->getContentSize();
    const Size resume = continueButton_->getContentSize();
    // The trims are placed from the buttons' own sizes, so they stay at the edges if a button
    // picture changes size.
    addWinterTrim(newGameButton_, "skins/1/button1.png", {start.width - 3, start.height}, {1, 0.8});
    addWinterTrim(continueButton_, "skins/1/button2.png", {resume.width + 1, resume.height / 2 + 1},
                  anchor::kBottomRight);
    addWinterTrim(linkStarsButton_, "skins/1/button3.png", {0, linkStarsButton_->height() / 2 - 2},
                  anchor::kBottomLeft);
}

void MenuState::replaceTitle(const std::string& picture) {
    // The position is read before the old title is removed, as the sprite may not outlive its
    // removal. The tagline is the old title's child and goes with it.
    const Vec2 position = title_->getPosition();
    layer_->removeChild(title_);
    title_ = layer_->add(makeSprite(picture), position, 1);
}
