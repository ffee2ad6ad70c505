#pragma once

#include "app/Prelude.h"

/// A move that covers the same share of the way that is left at every step, and ends wherever it has got to.
struct EasyOut {
    static Action create(float duration, Vec2 target, float rate) {
        return act::tween(duration, [target, rate](Node& node) {
            return [&node, target, rate](float /*progress*/) {
                node.setPosition(node.getPosition() + (target - node.getPosition()) * rate);
            };
        });
    }
};
