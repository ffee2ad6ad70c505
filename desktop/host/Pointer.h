#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace desktop {

/// The one touch, in pixels of the frame from its top left.
class Pointer {
public:
    void down(engine::Vec2 pixel);
    /// A long motion arrives in short steps, as a finger's does, so that a path drawn fast skips no cell.
    void move(engine::Vec2 pixel);
    void up(engine::Vec2 pixel);
    /// Ends the touch where it is, without pressing what lies under it.
    void cancel();

private:
    std::optional<engine::Vec2> position_;
};

}  // namespace desktop
