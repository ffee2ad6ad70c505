/*
 * Fires a short burst of falling sparks, again and again, at a new place and in a new colour.
 * `create` sets up everything but the colours and gives null when the set-up fails. After that,
 * either placing call picks a colour for the star and passes it to `fire`, which moves the system,
 * recolours it and restarts it.
 */
#include "app/effects/ParticleBlockExplosion.h"

#include "app/ResourcePath.h"

namespace {

constexpr float kDuration = 0.02F;
constexpr float kEndAlpha = 0.5F;
constexpr std::array kStylePictures{"particle.png", "endLess/particle.png"};

constexpr ColorF kRedSparks{0.94F, 0.2F, 0.2F, 1};
constexpr ColorF kGreenSparks{0.23F, 1, 0.33F, 1};
constexpr ColorF kBlueSparks{0.23F, 0.63F, 1, 1};
constexpr ColorF kYellowSparks{1, 0.99F, 0.22F, 1};
constexpr ColorF kPurpleSparks{1, 0.25F, 0.94F, 1};
constexpr ColorF kWhiteSparks{1, 1, 1, 1};
constexpr ColorF kStoneSparks{150 / 255.0F, 161 / 255.0F, 175 / 255.0F, 1};
// Alpha starts at 0 here and `fire` ends it at 0.5, so these sparks fade in, while the others fade
// from 1 to 0.5.
constexpr ColorF kRocketSparks{1, 1, 1, 0};

/// Both boards' kinds of star name their colours alike.
template <class Kind>
ColorF sparksOf(Kind kind) {
    switch (kind) {
        case Kind::Red: return kRedSparks;
        case Kind::Green: return kGreenSparks;
        case Kind::Blue: return kBlueSparks;
        case Kind::Yellow: return kYellowSparks;
        case Kind::Purple: return kPurpleSparks;
        default: return kWhiteSparks;
    }
}

}  // namespace

ParticleBlockExplosion* ParticleBlockExplosion::create(int count, Style style) {
    auto* burst = make<ParticleBlockExplosion>();
    return burst->initWithTotalParticles(count, style) ? burst : nullptr;
}

bool ParticleBlockExplosion::initWithTotalParticles(int count, Style style) {
    // A new burst stays still until `fire` resets it.
    stopSystem();
    const auto picture = static_cast<std::size_t>(style);
    if (picture >= kStylePictures.size()) return false;
    // The rate spreads `count` over the whole duration: 20 sparks in 0.02 seconds are 1000 a
    // second, so they come out practically at once.
    config() = {
        .maxParticles = count,
        .duration = kDuration,
        .emissionRate = count / kDuration,
        .gravity = {0, -800},
        .angle = {90, 90},
        .speed = {320, 120},
        .radialAcceleration = {30, 10},
        .life = {1, 0.3F},
        .startSize = {20, 4},
        .endSize = {10, 4},
        .texture = textures::require(ResourcePath::makeImagePath(kStylePictures[picture])),
    };
    return config().texture != nullptr;
}

void ParticleBlockExplosion::setPosition(Vec2 point, BlockColor color) {
    fire(point, sparksOf(color));
}

void ParticleBlockExplosion::setPositionPS(Vec2 point, PStarType type) {
    // This rests on the order of `PStarType`: what follows `Stone` gets the rocket colour, and
    // what precedes it is matched by name.
    fire(point, type > PStarType::Stone    ? kRocketSparks
                : type == PStarType::Stone ? kStoneSparks
                                           : sparksOf(type));
}

void ParticleBlockExplosion::fire(Vec2 point, ColorF color) {
    setPosition(point);
    config().startColor = {color};
    config().endColor = {ColorF{color.r, color.g, color.b, kEndAlpha}};
    resetSystem();
}
