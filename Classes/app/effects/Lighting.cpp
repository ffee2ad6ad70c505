/*
 * Rebuilds a random path between two fixed points at every update by splitting it again and again
 * at displaced midpoints, then draws a textured strip along it.
 */
#include "app/effects/Lighting.h"

namespace {

constexpr float kDisplacement = 200;
constexpr Vec2 kStart{80, 80};
constexpr Vec2 kEnd{kDisplacement, 200};

/// From -0.5 up to 0.5.
float randomSway() {
    return static_cast<float>(std::ldexp(lrand48(), -31)) - 0.5F;
}

}  // namespace

bool Lighting::init() {
    texture_ = textures::require("plist/lighting.png");
    scheduleUpdate();
    return texture_ != nullptr;
}

void Lighting::update(float /*seconds*/) {
    points_ = {kStart};
    addSegment(kStart, kEnd, kDisplacement / 2);
}

void Lighting::addSegment(Vec2 from, Vec2 to, float displacement) {
    // Displacement halves with each split, and the floor of 1 ends the recursion even for a very
    // narrow picture. With a picture 16 wide, 100 shrinks to 6.25 after four splits, giving 16
    // segments.
    if (displacement <= std::max(texture_->pixelsWide() / 2, 1)) {
        points_.push_back(to);
        return;
    }
    const Vec2 middle = (from + to) / 2.0F + Vec2{randomSway(), randomSway()} * displacement;
    addSegment(from, middle, displacement / 2);
    addSegment(middle, to, displacement / 2);
}

/// The picture is laid once along each segment.
void Lighting::draw(Canvas& canvas, const Pen& pen) {
    const Vec2 up{0, texture_->pixelsHigh() / 2};
    for (std::size_t i = 1; i < points_.size(); ++i) {
        // The corners are shifted straight up and down, not across the segment, so neighbouring
        // quads share an edge and leave no gap.
        const Vec2 from = points_[i - 1];
        const Vec2 to = points_[i];
        canvas.quad(pen, texture_, {from - up, to - up, from + up, to + up}, {0, 0, 1, 1});
    }
}
