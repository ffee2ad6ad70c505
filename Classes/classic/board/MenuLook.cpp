// What the hub lends the main menu: the lights around its title, the level badge, the best score and its
// bottom bar's layout.

#include "app/effects/MovingLabel.h"
#include "app/ui/Builders.h"
#include "classic/board/BoardTags.h"
#include "classic/hub/MainLayer.h"
#include "rewards/level/LevelIndicator.h"

namespace {

// `opacity` is how the light stands when addTitle() shows it, and `startsBright` decides whether
// its twinkling begins by fading out or in.
struct MenuLight {
    const char* picture;
    Vec2 place;
    int opacity;
    float fadeSeconds;
    bool startsBright;
};

/// The fades that the menu starts on what outlasts it, which its return stops.
constexpr int kMenuFadeTag = 1;

// addMenuLights() creates the sprites in this order, and addTitle() and showTitle() pair sprite
// and entry by index.
constexpr std::array<MenuLight, 5> kMenuLights{{
    {"light_blue.png", {270, 330}, 0, 1.6, false},
    {"light_red.png", {40, 400}, 100, 2.2, false},
    {"light_green.png", {165, 400}, 255, 1.8, true},
    {"light_pink.png", {80, 290}, 205, 2.0, true},
    {"light_yellow.png", {200, 250}, 50, 2.4, false},
}};

// A round is two fades and a pause: 3.7 seconds for the blue light, 4.1 for the green. The unequal
// rounds keep the lights from twinkling in step.
Action twinkle(const MenuLight& light) {
    Action first = act::fadeIn(light.fadeSeconds);
    Action second = act::fadeOut(light.fadeSeconds);
    if (light.startsBright) std::swap(first, second);
    return act::repeatForever(act::sequence(first, act::delay(0.5), second));
}

void fadeOut(Node* look, float seconds) {
    // Stopping by tag ends an earlier menu fade but leaves other actions on the node running.
    look->stopActionByTag(kMenuFadeTag);
    look->runAction(act::fadeTo(seconds, 0), kMenuFadeTag);
}

/// A fade begun as a game started may still be running when the player comes straight back.
void showWhole(Node* look) {
    // The fade has to stop first, or it would go on to lower the opacity that is set here.
    look->stopActionByTag(kMenuFadeTag);
    look->setOpacity(kOpaque);
}

}  // namespace

// The lights are made once and stay on the hub; the title methods below just show, animate or hide
// them.
void MainLayer::addMenuLights() {
    for (const MenuLight& light : kMenuLights) {
        const Vec2 place = FitPoint(light.place, centerUpHeight);
        menuLights.push_back(add(hidden(makeSprite(light.picture)), place, board_z::kBackdrop));
        menuLights.back()->setAmbient(true);
    }
}

void MainLayer::addTitle() {
    for (std::size_t i = 0; i < menuLights.size(); ++i) {
        menuLights[i]->setVisible(true);
        menuLights[i]->setOpacity(kMenuLights[i].opacity);
    }
}

void MainLayer::showTitle() {
    for (std::size_t i = 0; i < menuLights.size(); ++i) {
        // The twinkling never ends by itself, so without this a second call would set two of them
        // on one light.
        menuLights[i]->stopAllActions();
        menuLights[i]->runAction(twinkle(kMenuLights[i]));
    }
}

void MainLayer::hideTitle() {
    for (Sprite* light : menuLights) {
        light->stopAllActions();
        light->runAction(act::fadeTo(1, 0));
    }
}

void MainLayer::removeTitle() {
    for (Sprite* light : menuLights) light->setVisible(false);
}

void MainLayer::showIndicator(bool shown) {
    // There may be no indicator at all, so it is tested here and wherever else it is used.
    if (levelIndicator && isLanguageChinese) levelIndicator->setVisible(shown);
}

// Off the top, the indicator takes the lower place hidden; showIndicator() can make it visible
// there.
void MainLayer::setIndicatorOnTop(bool onTop) {
    if (!levelIndicator) return;
    levelIndicator->setPosition(fromTop(20, onTop ? 450 : 410));
    levelIndicator->setVisible(onTop);
    showWhole(levelIndicator);
}

// Only the opacity goes down. The nodes stay visible until something else hides them, and
// restoreMenuLooks() gives the opacity back.
void MainLayer::fadeMenuLooksOut(float seconds) {
    fadeOut(bestScoreLabel, seconds);
    if (levelIndicator) fadeOut(levelIndicator, seconds);
}

void MainLayer::restoreMenuLooks() {
    bestScoreLabel->setVisible(true);
    showWhole(bestScoreLabel);
    setIndicatorOnTop(true);
}

// Spreads the buttons that exist evenly over the width; a missing one leaves no gap. At least one
// must be there, since the last one's width sets the spacing.
void MainLayer::checkBottomPos() {
    const Node* menu = getChildByTag(hub_tag::kMainMenu);
    std::vector<Node*> buttons;
    for (const int tag :
         {hub_tag::kLeaderboardButton, hub_tag::kAchievementsButton, hub_tag::kOptionsButton}) {
        if (Node* button = menu->getChildByTag(tag)) buttons.push_back(button);
    }
    const float buttonWidth = buttons.back()->width();
    // With a layout 320 wide and three buttons of 40, the spacing is 340 / 4 = 85. If FitX()
    // changes nothing, they stand at 75, 160 and 245, which is even about the middle.
    const float spacing = (kLayoutWidth + buttonWidth / 2) / (buttons.size() + 1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setVisible(true);
        buttons[i]->setPositionX(FitX(spacing * (i + 1)) - buttonWidth / 4);
    }
}
