#pragma once

#include "app/BlockColor.h"
#include "app/Prelude.h"

/// One shell of a firework, in one of five pictures. It is made once, for a pool, and fired by placing it.
class Fireworks : public ParticleSystem {
public:
    /// Null when the picture cannot be loaded.
    static Fireworks* create(int count);
    bool initWithTotalParticles(int count);

    using ParticleSystem::setPosition;
    /// Fires at a point of the layout, fitted from the bottom. The picture alone gives the colour.
    void setPosition(Vec2 point, BlockColor color);
};
