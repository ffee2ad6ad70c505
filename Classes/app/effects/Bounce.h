#pragma once

#include "app/Prelude.h"

/// Throws a node up and lets it rebound, ever lower, on the line y = 0. Speeds are in points a step.
class Bounce {
public:
    static Action create(float seconds, float startVelocity, float gravity, float damping);
};
