/*
 * Shows the hub's star count in a label that reads it afresh on every scheduled tick, so code that
 * changes the count need not notify it.
 */
#include "app/widgets/BalanceLabel.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr Color kDigitColor{171, 37, 0};
/// The room beside the plate's star.
constexpr float kMaxWidth = 42;

}  // namespace

BalanceLabel* BalanceLabel::addTo(Node* plate, Vec2 rightEnd) {
    return plate->add(make<BalanceLabel>(), rightEnd, 1);
}

BalanceLabel::BalanceLabel() : Label("", "Droid Sans", 15) {
    setColor(kDigitColor);
    // Held by its right end, so a longer number grows leftwards from rightEnd.
    setAnchorPoint(anchor::kRight);
    setMaxWidth(kMaxWidth);
    RefreshLuckStarsLabel();
}

void BalanceLabel::onEnter() {
    RefreshLuckStarsLabel();
    schedule(&BalanceLabel::RefreshLuckStarsLabel);
}

void BalanceLabel::RefreshLuckStarsLabel() {
    setString(std::to_string(g_mainLayer->luckyStars));
}

MenuItem* makeBalanceButton(PressHandler onPress) {
    MenuItem* button = makeButton("shop.png", std::move(onPress));
    BalanceLabel::addTo(button);
    return button;
}
