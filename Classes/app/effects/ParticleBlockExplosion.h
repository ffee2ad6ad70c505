#pragma once

#include "app/BlockColor.h"
#include "app/PStarType.h"
#include "app/Prelude.h"

/// The puff of sparks of a popped star. It is made once, for a pool, and fired by placing it.
class ParticleBlockExplosion : public ParticleSystem {
public:
    enum class Style { Classic, StageMode };

    /// Null when the style's picture cannot be loaded.
    static ParticleBlockExplosion* create(int count, Style style = Style::Classic);
    bool initWithTotalParticles(int count, Style style);

    using ParticleSystem::setPosition;
    void setPosition(Vec2 point, BlockColor color);
    void setPositionPS(Vec2 point, PStarType type);

private:
    void fire(Vec2 point, ColorF color);
};
