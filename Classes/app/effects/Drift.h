#pragma once

#include "app/Prelude.h"
#include "app/effects/EasyOut.h"

/// Carries a floating score or a cheer towards the score and removes it. It covers most of the way at once
/// and fades as it gets there, so that it hides neither the board nor the score for long.
inline Action driftAway(float seconds, Vec2 target) {
    constexpr float kRate = 0.06F;
    const Action vanish = act::sequence(act::delay(0.4F), act::fadeOut(0.4F));
    return act::sequence(act::spawn(EasyOut::create(seconds, target, kRate), vanish), act::removeSelf());
}
