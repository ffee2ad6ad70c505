/*
 * Reads a particle effect from a plist, simulates it and draws it. An update emits new particles
 * while the system is active, moves them all, and then drops those whose age has reached their
 * life. Emission stops by itself when a finite duration has passed, while particles already born
 * live on; `resetSystem` starts it again. A particle keeps its birthplace and an offset from it,
 * so moving the system does not drag along what it has already emitted.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/io/Plist.h"

namespace engine {
namespace {

constexpr float kMostParticles = 4096;

/// Between -1 and 1.
float wobble() {
    // One generator serves all systems, and its default seed gives the same sequence in each run.
    static std::minstd_rand generator;
    return std::uniform_real_distribution<float>(-1, 1)(generator);
}

float pick(const Spread<float>& spread) {
    // Mean 10 with variance 3 gives values from 7 to 13; no random number is drawn when the
    // variance is 0.
    return spread.variance == 0 ? spread.mean : spread.mean + spread.variance * wobble();
}

ColorF pick(const Spread<ColorF>& spread) {
    ColorF color;
    // The channels, alpha included, vary independently, and may leave the range of a colour until
    // they are clamped.
    for (int i = 0; i < ColorF::length(); ++i)
        color[i] = pick(Spread<float>{spread.mean[i], spread.variance[i]});
    return glm::clamp(color, 0.0F, 1.0F);
}

// A unit vector, counterclockwise from the x axis: 90 degrees gives (0, 1).
Vec2 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Spread<float> readSpread(const Plist& file, const std::string& key) {
    return {file.number(key), file.number(key + "Variance")};
}

ColorF readColor(const Plist& file, const std::string& key, float fallback) {
    return {file.number(key + "Red", fallback), file.number(key + "Green", fallback),
            file.number(key + "Blue", fallback), file.number(key + "Alpha", fallback)};
}

ParticleConfig readConfig(const Plist& file) {
    // Clamped before the cast to int. It also sets the default emission rate, by which births
    // about balance deaths: 200 particles with a mean life of 4 give 50 a second. The floor under
    // life there prevents a division by zero.
    const float count = std::clamp(file.number("maxParticles"), 0.0F, kMostParticles);
    return {
        .maxParticles = static_cast<int>(count),
        .duration = file.number("duration", ParticleConfig::kEndless),
        .emissionRate = file.number("emissionRate", count / std::max(file.number("life"), 0.01F)),
        .gravity = {file.number("gravityX"), file.number("gravityY")},
        .positionVariance = {file.number("positionVarianceX"), file.number("positionVarianceY")},
        .angle = readSpread(file, "angle"),
        .speed = readSpread(file, "speed"),
        .radialAcceleration = readSpread(file, "radialAcceleration"),
        .tangentialAcceleration = readSpread(file, "tangentialAcceleration"),
        .life = readSpread(file, "life"),
        .startSize = readSpread(file, "startSize"),
        .endSize = readSpread(file, "endSize"),
        .startSpin = readSpread(file, "startSpin"),
        .endSpin = readSpread(file, "endSpin"),
        .startColor = {readColor(file, "startColor", 1), readColor(file, "startColorVariance", 0)},
        .endColor = {readColor(file, "endColor", 1), readColor(file, "endColorVariance", 0)},
        .additive = file.number("additive") != 0,
        .texture = textures::load(file.siblingFile("texture")),
    };
}

}  // namespace

ParticleSystem* ParticleSystem::createFromFile(const std::string& plistPath) {
    const Plist file = Plist::load(plistPath);
    if (file.empty()) reportMissing(plistPath);
    return create(readConfig(file));
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    owed_ = 0;
}

const std::string& ParticleSystem::pictureName() const {
    return config_.texture && !particles_.empty() ? config_.texture->name() : Node::pictureName();
}

void ParticleSystem::update(float seconds) {
    // Newborn particles are moved in the same step, so they age by a whole step at once.
    if (active_) emit(seconds);
    for (Particle& particle : particles_) move(particle, seconds);
    // Whatever survives has a life above its age, so `draw` can divide by life; a particle born
    // with a life of zero or less goes here.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

/// Emitting comes before the test of the duration, so a burst shorter than a step is not lost.
void ParticleSystem::emit(float seconds) {
    // Fractions carry over: at 50 a second and steps of 1/60, 0.83 is owed after the first step
    // and 1.67 after the second, which gives one birth and leaves 0.67. The cap is the number of
    // free places, so a full system builds up no backlog to burst out later.
    owed_ = std::min(owed_ + config_.emissionRate * seconds,
                     static_cast<float>(config_.maxParticles - getParticleCount()));
    for (; owed_ >= 1; --owed_) particles_.push_back(newParticle());
    elapsed_ += seconds;
    if (config_.duration != ParticleConfig::kEndless && elapsed_ > config_.duration) active_ = false;
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    return {
        .birthplace = getPosition(),
        .offset = config_.positionVariance * Vec2{wobble(), wobble()},
        .velocity = heading(pick(config_.angle)) * pick(config_.speed),
        .radialAcceleration = pick(config_.radialAcceleration),
        .tangentialAcceleration = pick(config_.tangentialAcceleration),
        .age = 0,
        .life = pick(config_.life),
        .startSize = std::max(pick(config_.startSize), 0.0F),
        .endSize = std::max(pick(config_.endSize), 0.0F),
        .startSpin = pick(config_.startSpin),
        .endSpin = pick(config_.endSpin),
        .startColor = pick(config_.startColor),
        .endColor = pick(config_.endColor),
    };
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    Vec2 acceleration = config_.gravity;
    // At the birthplace there is no outward direction, and normalizing a zero vector would divide
    // by zero.
    if (particle.offset != Vec2{0, 0}) {
        const Vec2 outward = glm::normalize(particle.offset);
        acceleration += outward * particle.radialAcceleration;
        // The outward vector turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        acceleration += Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    }
    // Velocity changes first, so the offset already moves with the new one.
    particle.velocity += acceleration * seconds;
    particle.offset += particle.velocity * seconds;
    particle.age += seconds;
}

void ParticleSystem::draw(Canvas& canvas, const Pen& pen) {
    Pen ink = pen;
    ink.additive = config_.additive;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float spin = std::lerp(particle.startSpin, particle.endSpin, t);
        // Sizes are full widths: from 20 to 10, halfway through life the size is 15 and the radius
        // 7.5.
        const float radius = std::lerp(particle.startSize, particle.endSize, t) / 2;
        // Undoes the system's own movement since the birth: born at x 100 with the system now at
        // 130, the particle is drawn around -30 plus its offset.
        const Vec2 center = particle.birthplace - getPosition() + particle.offset;
        // `heading` turns counterclockwise, so the negated spin turns the picture clockwise, as
        // node rotation does.
        const Vec2 right = (spin == 0 ? Vec2{1, 0} : heading(-spin)) * radius;
        const Vec2 up{-right.y, right.x};
        // Multiplying by the pen's colour lets the node's tint and opacity act on all particles.
        ink.color = pen.color * glm::mix(particle.startColor, particle.endColor, t);
        // The corners go lower left, lower right, upper left, upper right. The texture box starts
        // at 1 with a height of -1, so its vertical coordinate falls from 1 at the bottom to 0 at
        // the top.
        canvas.quad(ink, config_.texture,
                    {center - right - up, center + right - up, center - right + up, center + right + up},
                    {0, 1, 1, -1});
    }
}

}  // namespace engine
