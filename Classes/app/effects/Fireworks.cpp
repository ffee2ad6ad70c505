/*
 * Prepares a particle burst that stays stopped after creation and goes off whenever the
 * two-argument `setPosition` restarts it, so one object can be fired repeatedly.
 */
#include "app/effects/Fireworks.h"

#include "app/ResourcePath.h"
#include "app/ScreenFit.h"

namespace {

constexpr float kDuration = 0.001F;
constexpr int kPictureCount = 5;

}  // namespace

Fireworks* Fireworks::create(int count) {
    auto* shell = make<Fireworks>();
    return shell->initWithTotalParticles(count) ? shell : nullptr;
}

bool Fireworks::initWithTotalParticles(int count) {
    stopSystem();
    const std::string picture = fmt::format("fireworks_{:02}.png", lrand48() % kPictureCount + 1);
    config() = {
        .maxParticles = count,
        .duration = kDuration,
        .emissionRate = count / kDuration,
        .gravity = {0, -10},
        .angle = {0, 360},
        .speed = {25, 15},
        .life = {2.2F, 0.3F},
        .startSize = {10, 0.4F},
        .endSize = {5, 0},
        .texture = textures::require(ResourcePath::makeImagePath("fireworks", picture)),
    };
    return config().texture != nullptr;
}

void Fireworks::setPosition(Vec2 point, BlockColor /*color*/) {
    setPosition(FitPoint(point, downHeight));
    // Zero alpha makes the particles fade out as they die.
    config().endColor = {ColorF{1, 1, 1, 0}};
    resetSystem();
}
