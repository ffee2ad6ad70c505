/*
 * Creates labels for short animations, and checks at every update whether an action is still
 * running, so a label left without one disappears.
 */
#include "app/effects/MovingLabel.h"

#include "app/ScreenFit.h"
#include "app/text/LanguageUtil.h"

MovingLabel* MovingLabel::labelWithString(Words text, Vec2 point, bool fit, int size) {
    return make<MovingLabel>(std::move(text), FitPoint(point, upHeight, !fit), size);
}

MovingLabel* MovingLabel::labelWithString(Words text, Vec2 point, float offset) {
    constexpr int kLargeSize = 50;
    return make<MovingLabel>(std::move(text), FitPoint(point, std::trunc(offset)), kLargeSize);
}

MovingLabel::MovingLabel(Words text, Vec2 point, int size) : Label("", FONT_NAME, size) {
    setOutline();
    initWithString(std::move(text), point, size);
}

void MovingLabel::initWithString(Words text, Vec2 point, int size) {
    setString(std::move(text));
    setFontSize(size);
    setPosition(point);
    resetTransformAnchor();
    // Switches removal on again, so a label that is to last needs `setRemoveWhenIdle(false)` after
    // this call, not before it.
    removeWhenIdle_ = true;
}

void MovingLabel::update(float /*seconds*/) {
    if (removeWhenIdle_ && numberOfRunningActions() == 0) removeFromParent();
}
