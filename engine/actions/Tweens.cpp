/*
 * Makes the basic actions out of closures. Helpers such as `moving` and `fading` read the node's
 * state when a run starts and return a function that sets the node for a given progress; `tween`
 * wraps it in an action and turns seconds into progress. Relative actions so take their base when
 * their turn comes, not when they are built. The leave functions do the same arithmetic on a pose,
 * which tells the end without running anything. Running closures hold a reference to the node,
 * which must outlive their use.
 */
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

Progress moving(Node& node, Vec2 to) {
    // Progress is not clamped here, so a curve that overshoots carries the node past `to` and
    // back.
    return [&node, from = node.getPosition(), to](float t) { node.setPosition(glm::mix(from, to, t)); };
}

Progress jumping(Node& node, Vec2 to, float height, int jumps) {
    return [&node, from = node.getPosition(), to, height, jumps](float t) {
        // Each jump is a parabola that peaks at `height` when its phase is 0.5: with 2 jumps, a
        // progress of 0.25 is the top of the first. At progress 1 the phase is 0, so the node
        // lands on `to`.
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.0F);
        node.setPosition(glm::mix(from, to, t) + Vec2{0, 4 * height * phase * (1 - phase)});
    };
}

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

Progress scaling(Node& node, Vec2 to) {
    return [&node, from = scaleOf(node), to](float t) { node.setScale(glm::mix(from, to, t)); };
}

Progress turning(Node& node, float degrees) {
    return [&node, from = node.getRotation(), degrees](float t) { node.setRotation(from + degrees * t); };
}

// Clamps the progress, unlike the position and scale helpers, so an overshooting curve cannot
// leave the range between the two ends. From 0 to 255 at 0.5 gives 128.
int between(int from, int to, float t) {
    return static_cast<int>(std::lround(std::lerp(from, to, std::clamp(t, 0.0F, 1.0F))));
}

Progress fading(Node& node, int from, int to) {
    return [&node, from, to](float t) { node.setOpacity(between(from, to, t)); };
}

}  // namespace

Action tween(float seconds, std::function<Progress(Node&)> begin) {
    return {seconds, [seconds, begin = std::move(begin)](Node& node) -> Action::Run {
                return [seconds, progress = begin(node)](double elapsed) {
                    // A tween of no length goes straight to its end instead of dividing by 0.
                    progress(seconds > 0 ? static_cast<float>(elapsed / seconds) : 1);
                };
            }};
}

Action delay(float seconds) {
    return {seconds, [](Node&) -> Action::Run { return [](double) {}; }};
}

Action moveTo(float seconds, Vec2 position) {
    return tween(seconds, [=](Node& node) { return moving(node, position); }).leaving([=](Pose& pose) {
        pose.position = position;
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](Node& node) { return moving(node, node.getPosition() + offset); })
        .leaving([=](Pose& pose) { pose.position += offset; });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return jumping(node, position, height, jumps); })
        .leaving([=](Pose& pose) { pose.position = position; });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(seconds,
                 [=](Node& node) { return jumping(node, node.getPosition() + offset, height, jumps); })
        .leaving([=](Pose& pose) { pose.position += offset; });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds,
                 [=](Node& node) {
                     return scaling(node, {scaleX, scaleY});
                 })
        .leaving([=](Pose& pose) {
            pose.scale = {scaleX, scaleY};
        });
}

Action scaleBy(float seconds, float factor) {
    return tween(seconds, [=](Node& node) { return scaling(node, scaleOf(node) * factor); })
        .leaving([=](Pose& pose) { pose.scale *= factor; });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds,
                 [=](Node& node) {
                     // The remainder lies between -180 and 180. From 350 to 10 degrees the
                     // difference of -340 becomes 20, so the node turns on to 370 and is left
                     // there, not at 10. The pose below follows the same rule.
                     return turning(node, std::remainder(degrees - node.getRotation(), 360.0F));
                 })
        .leaving([=](Pose& pose) { pose.rotation += std::remainder(degrees - pose.rotation, 360.0F); });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turning(node, degrees); }).leaving([=](Pose& pose) {
        pose.rotation += degrees;
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) { return fading(node, node.getOpacity(), opacity); })
        .leaving([=](Pose& pose) { pose.opacity = std::clamp(opacity, 0, kOpaque); });
}

Action fadeIn(float seconds) {
    return tween(seconds, [](Node& node) { return fading(node, 0, kOpaque); }).leaving([](Pose& pose) {
        pose.opacity = kOpaque;
    });
}

Action fadeOut(float seconds) {
    return tween(seconds, [](Node& node) { return fading(node, kOpaque, 0); }).leaving([](Pose& pose) {
        pose.opacity = 0;
    });
}

// Has no leave function, since a pose holds no colour: `moves` is false for it.
Action tintTo(float seconds, Color color) {
    return tween(seconds, [=](Node& node) -> Progress {
        return [&node, from = node.getColor(), color](float t) {
            // The cast cannot wrap, because `between` stays within the two channel values.
            const auto mix = [t](int a, int b) { return static_cast<std::uint8_t>(between(a, b, t)); };
            node.setColor({mix(from.r, color.r), mix(from.g, color.g), mix(from.b, color.b)});
        };
    });
}

Action blink(float seconds, int blinks) {
    return tween(seconds, [=](Node& node) -> Progress {
        return [&node, blinks](float t) {
            // Each blink is hidden first and visible in its second half: with 2 blinks, progress
            // 0.1 is hidden and 0.3 visible. The end needs its own test, since the phase there is
            // 0, which would hide the node.
            node.setVisible(t >= 1 || std::fmod(t * static_cast<float>(blinks), 1.0F) > 0.5F);
        };
    });
}

Action animate(std::vector<SpriteFrame> frames, float secondsPerFrame) {
    // Without frames there is no last index to clamp to below.
    if (frames.empty()) return {};
    const int count = static_cast<int>(frames.size());
    // Shared, so that the runs of this action and its copies use one list of frames.
    const auto film = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
    return tween(static_cast<float>(count) * secondsPerFrame, [=](Node& node) -> Progress {
        return [sprite = dynamic_cast<Sprite*>(&node), film, count, shown = -1](float t) mutable {
            // With 4 frames, progress 0.6 shows index 2. Progress 1 would give 4, one past the
            // last, and is clamped to 3.
            const int index = std::clamp(static_cast<int>(t * static_cast<float>(count)), 0, count - 1);
            // Starting from -1 makes the first step set a frame; later steps do so only when the
            // index changes. On a node that is not a sprite nothing happens.
            if (sprite && std::exchange(shown, index) != index) sprite->setFrame((*film)[index]);
        };
    });
}

Action call(std::function<void()> function) {
    return callWithNode([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action callWithNode(std::function<void(Node&)> function) {
    return {0, [function = std::move(function)](Node& node) -> Action::Run {
                // The function is called by the step, not by the start. As the duration is 0, a
                // playback is over after its first step and so calls it once per run.
                return [&node, function](double) { function(node); };
            }};
}

Action place(Vec2 position) {
    // Unlike other instant actions, this one moves the node, so it also tells the pose.
    return callWithNode([=](Node& node) { node.setPosition(position); }).leaving([=](Pose& pose) {
        pose.position = position;
    });
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act
