/*
 * Hangs a number on a plate at a node's upper right corner and tags it, so that `showPropCount`
 * can find it later. `addPropCount` must have run on the holder before that.
 */
#include "app/widgets/PropButton.h"

#include "app/ui/Builders.h"

namespace {

constexpr int kCountTag = 123;
constexpr Color kCountGreen{216, 255, 80};

}  // namespace

MenuItem* makePropButton(std::string_view picture, PressHandler onPress) {
    MenuItem* button = makeButton(picture, std::move(onPress));
    addPropCount(button);
    return button;
}

void addPropCount(Node* holder) {
    // A holder of 60 by 60 gets its plate at 52, 62, slightly over the top edge.
    const Vec2 place = holder->getContentSize().topRight() + Vec2{-8, 2};
    const Sprite* plate = holder->add(makeSprite("prop_count.png"), place, 1);
    Label* count = fitted(Label::create("0", "Arial", 12), plate->width() - 5);
    holder->add(count, place, 1, kCountTag)->setColor(kCountGreen);
}

void showPropCount(Node* holder, int count) {
    holder->getChildByTag<Label>(kCountTag)->setString(std::to_string(count));
}
