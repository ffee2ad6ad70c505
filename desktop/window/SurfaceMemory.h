#pragma once

#include <functional>

namespace desktop {

/// What the window's surface still holds of the frames drawn before, as far as its platform tells: a frame
/// that changed a little can then be drawn only where it changed. It asks the EGL or GLX that SDL has loaded
/// for the context that is current, and loads nothing itself.
class SurfaceMemory {
public:
    SurfaceMemory();

    /// How many frames ago the pixels about to be drawn over were drawn: 1 for the last frame, 0 when
    /// nobody knows and the next frame must be drawn whole.
    int age() const { return age_ ? age_() : 0; }

private:
    std::function<int()> age_;
};

}  // namespace desktop
