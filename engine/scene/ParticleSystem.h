#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A value drawn evenly from `mean` ± `variance`.
template <class T>
struct Spread {
    T mean{0};
    T variance{0};
};

struct ParticleConfig {
    static constexpr float kEndless = -1;

    int maxParticles = 0;
    /// Seconds of emitting.
    float duration = kEndless;
    /// Particles a second.
    float emissionRate = 0;
    Vec2 gravity{0, 0};
    Vec2 positionVariance{0, 0};
    /// Degrees, anticlockwise from the right.
    Spread<float> angle;
    Spread<float> speed;
    Spread<float> radialAcceleration;
    Spread<float> tangentialAcceleration;
    Spread<float> life;
    Spread<float> startSize;
    Spread<float> endSize;
    Spread<float> startSpin;
    Spread<float> endSpin;
    Spread<ColorF> startColor{ColorF{1}};
    Spread<ColorF> endColor{ColorF{1}};
    bool additive = false;
    TexturePtr texture;
};

/// An emitter. Particles stay where they were born when it moves, and draw on a random generator
/// of their own. It emits from the moment it is on stage unless `stopSystem` was called.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(ParticleConfig config) { return make<ParticleSystem>(std::move(config)); }
    /// Reads a property list whose keys are the config's members: "speed" and "speedVariance",
    /// "gravityX", "positionVarianceY", "startColorRed", "startColorVarianceAlpha" and so on;
    /// "texture" names a picture beside the file. A damaged file gives a system that emits nothing.
    static ParticleSystem* createFromFile(const std::string& plistPath);
    explicit ParticleSystem(ParticleConfig config = {}) : config_(std::move(config)) {}

    /// Changes apply to the particles born from now on.
    ParticleConfig& config() { return config_; }
    /// Drops the living particles and emits afresh.
    void resetSystem();
    /// Stops emitting; the living particles run their course.
    void stopSystem() { active_ = false; }
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    void onEnter() override { scheduleUpdate(); }
    void update(float seconds) override;
    /// Empty while no particle lives.
    const std::string& pictureName() const override;

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    struct Particle {
        Vec2 birthplace, offset, velocity;
        float radialAcceleration, tangentialAcceleration;
        float age, life;
        float startSize, endSize, startSpin, endSpin;
        ColorF startColor, endColor;
    };

    void emit(float seconds);
    Particle newParticle() const;
    void move(Particle& particle, float seconds) const;

    ParticleConfig config_;
    std::vector<Particle> particles_;
    bool active_ = true;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace engine
