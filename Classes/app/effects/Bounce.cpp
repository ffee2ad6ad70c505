/*
 * Integrates the height step by step, with a pull that grows with `progress`.
 */
#include "app/effects/Bounce.h"

Action Bounce::create(float seconds, float startVelocity, float gravity, float damping) {
    return act::tween(seconds, [=](Node& node) {
        return [=, &node, velocity = startVelocity, rebound = startVelocity](float progress) mutable {
            velocity -= gravity * progress;
            const float y = node.getPositionY() + velocity;
            // With a start of 10 and a damping of 0.5 the rebounds are 5, 2.5, 1.25 and 0.625;
            // then the node stays at 0.
            if (y < 0 && rebound > 1) {
                rebound *= damping;
                velocity = rebound;
            }
            node.setPositionY(std::max(y, 0.0F));
        };
    });
}
