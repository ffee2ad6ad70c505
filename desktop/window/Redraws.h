#pragma once

#include <array>
#include <optional>

#include "engine/render/GlDevice.h"

namespace desktop {

/// Which of the director's frames the window draws, and where. A frame equal to the one on show is not drawn
/// again, and while only ornaments move (`Node::setAmbient`) every other frame is, so that they move at
/// 30 Hz. A frame is drawn only where it changed when the surface still holds a recent frame.
class Redraws {
public:
    /// Frames recorded for each one drawn while only ornaments move.
    static constexpr int kFramesPerOrnamentFrame = 2;
    /// The changes of this many frames drawn are remembered, for a surface that shows one of them.
    static constexpr int kChangesKept = 3;

    Redraws() { recent_.fill(engine::Changes::everywhere()); }

    /// Where to draw this frame, which then counts as the one on show; nothing when it is not to be drawn.
    /// `surfaceAge` tells which frame drawn before the surface holds: 1 for the last, 0 for none known.
    std::optional<engine::Changes> due(const engine::Canvas& frame, const engine::Viewport& viewport,
                                       int surfaceAge = 0);

    /// The window's pixels were lost or moved: the next frame is drawn whole whatever it holds.
    void invalidate() { lost_ = true; }
    /// The player did something: the next frame that shows a change is drawn at once.
    void hurry() { hurried_ = true; }

private:
    engine::Canvas shown_;
    engine::Viewport viewport_;
    /// What each of the last frames drawn changed of the one before it, the latest first.
    std::array<engine::Changes, kChangesKept> recent_;
    int framesSinceShown_ = 0;
    bool lost_ = true;
    bool hurried_ = false;
};

}  // namespace desktop
