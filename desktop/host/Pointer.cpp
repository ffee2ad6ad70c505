/*
 * Turns pointer input into the phases of one touch, where position_ holds the last place and is
 * empty while nothing is pressed.
 */
#include "desktop/host/Pointer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "app/Prelude.h"

namespace desktop {
namespace {

constexpr int kTouchId = 0;
constexpr float kLongestStepPoints = 8;

}  // namespace

void Pointer::down(Vec2 pixel) {
    // A touch still open is cancelled first, so two never overlap under the one id.
    cancel();
    position_ = pixel;
    director().touch(TouchPhase::Began, kTouchId, pixel);
}

void Pointer::move(Vec2 pixel) {
    if (!position_) return;
    const Vec2 from = *std::exchange(position_, pixel);
    // The distance is taken in scene points: 40 pixels at 2 pixels a point are 20 points, which
    // makes 3 steps. No distance makes 0 steps, so the division below is not reached.
    const float points = glm::distance(from, pixel) / director().sceneToFrame().xAxis.x;
    const auto steps = static_cast<int>(std::ceil(points / kLongestStepPoints));
    for (int step = 1; step <= steps; ++step) {
        director().touch(TouchPhase::Moved, kTouchId,
                         glm::mix(from, pixel, static_cast<float>(step) / steps));
    }
}

void Pointer::up(Vec2 pixel) {
    // The last stretch is sent as motion before the touch ends there.
    move(pixel);
    if (std::exchange(position_, {})) director().touch(TouchPhase::Ended, kTouchId, pixel);
}

void Pointer::cancel() {
    if (const auto last = std::exchange(position_, {}))
        director().touch(TouchPhase::Cancelled, kTouchId, *last);
}

}  // namespace desktop
