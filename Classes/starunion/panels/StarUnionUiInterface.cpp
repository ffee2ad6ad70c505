/*
 * Gives the mode's layers their own touch handling, which bypasses the usual menu dispatch.
 * Subclasses build their content in initUI() and register buttons through addButton();
 * onTouchBegan() then searches that list and fires a hit immediately. slideIn() and dismiss()
 * switch visibility and touch together.
 */
#include "starunion/panels/StarUnionUiInterface.h"

#include "app/ui/Builders.h"
#include "app/widgets/BalanceLabel.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr float kPressSeconds = 0.1F;
/// Ahead of the menus of the screen beneath, whose buttons would otherwise take touches meant for the
/// layer's own.
constexpr int kTouchPriority = kMenuTouchPriority - 1;

// The handler runs last because it may close the layer or replace the scene; nothing here uses the
// button afterwards.
void press(MenuItem* button) {
    button->setPressed(true);
    button->scheduleOnce("release", kPressSeconds, [button] { button->setPressed(false); });
    button->activate();
}

}  // namespace

float StarUnionUiInterface::fontSizeFor(float latinSize) {
    return MainLayer::isLanguageChinese ? latinSize + 2 : latinSize;
}

bool StarUnionUiInterface::init() {
    // initUI() is pure virtual, so it is called from here and not from the constructor, where the
    // subclass would not exist yet.
    initUI();
    enableTouch(TouchMode::Swallow, kTouchPriority);
    return true;
}

bool StarUnionUiInterface::onTouchBegan(const Touch& touch) {
    if (!isShown()) return false;
    const auto touched = std::ranges::find_if(
        buttons_, [&](MenuItem* button) { return button->containsWorldPoint(touch.location); });
    if (touched != buttons_.end()) press(*touched);
    // Returning true claims the touch even where no button was hit, and false lets it go on to
    // what lies beneath.
    return touched != buttons_.end() || coversPoint(touch.location);
}

bool StarUnionUiInterface::coversPoint(Vec2 point) {
    bool covered = false;
    forEachVisible([&](Node& node) {
        // Only nodes with a picture count, so a touch on a bare label or on an empty part of the
        // layer passes through.
        covered = covered || (!node.pictureName().empty() && node.containsWorldPoint(point));
    });
    return covered;
}

void StarUnionUiInterface::slideIn() {
    // Remembered on the first call only, as a later one may come in mid-bounce, when the current
    // position is not the resting place. Moving the layer after that has no lasting effect once it
    // slides in again.
    if (!home_) home_ = getPosition();
    stopAllActions();
    setPosition(*home_ - Vec2{0, 200});
    setVisible(true);
    setTouchEnabled(true);
    // From 200 below, 220 up overshoots by 20, and the short second move takes that back.
    runAction(act::sequence(act::moveBy(0.2F, {0, 220}), act::moveBy(0.03F, {0, -20})));
}

void StarUnionUiInterface::dismiss() {
    setVisible(false);
    setTouchEnabled(false);
}

MenuItem* StarUnionUiInterface::addButton(Node* parent, MenuItem* button, Vec2 position, int z) {
    // The list holds plain pointers, so a button must not be destroyed while its layer can still
    // receive touches.
    buttons_.push_back(button);
    return parent->add(button, position, z);
}

void StarUnionUiInterface::addTitle(Vec2 position, float seconds) {
    const Vec2 swing{0, 5};
    add(makeSprite("starunion_title.png"), position)
        ->runAction(act::repeatForever(
            act::sequence(act::moveTo(seconds, position + swing), act::moveTo(seconds, position - swing))));
}

Sprite* StarUnionUiInterface::makeSmallCup() {
    return scaled(makeSprite("cup.png"), 0.5F);
}

MenuItem* StarUnionUiInterface::makeLuckyStarPlate(PressHandler onPress) {
    MenuItem* plate = makeButton("starPointBack.png", std::move(onPress));
    BalanceLabel* balance = BalanceLabel::addTo(plate, plate->middle());
    anchored(balance, {0.4F, 0.5F})->setFontSize(fontSizeFor(15));
    balance->setMaxWidth(38);
    return plate;
}
