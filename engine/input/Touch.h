#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger, in the points of the scene.
struct Touch {
    int id = 0;
    Vec2 location{0, 0};
    Vec2 previous{0, 0};
    Vec2 start{0, 0};

    Vec2 delta() const { return location - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class TouchMode {
    /// Targeted; a touch that it claims goes no further.
    Swallow,
    /// Targeted; later handlers may claim the touch too.
    Share,
    /// Multi-touch: after all targeted handlers, follows every touch that none of them swallowed.
    Leftover,
};

enum class Key { Back, Menu };

inline constexpr int kMenuTouchPriority = -128;

}  // namespace engine
