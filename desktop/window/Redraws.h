#pragma once

#include "engine/render/GlDevice.h"

namespace desktop {

/// Which of the director's frames the window draws. A frame equal to the one on show is not drawn again, and
/// while only ornaments move (`Node::setAmbient`) every other frame is, so that they move at 30 Hz.
class Redraws {
public:
    /// Frames recorded for each one drawn while only ornaments move.
    static constexpr int kFramesPerOrnamentFrame = 2;

    /// Whether to draw this frame, which then counts as the one on show.
    bool due(const engine::Canvas& frame, const engine::Viewport& viewport);

    /// The window's pixels were lost or moved: the next frame is drawn whatever it holds.
    void invalidate() { lost_ = true; }
    /// The player did something: the next frame that shows a change is drawn at once.
    void hurry() { hurried_ = true; }

private:
    engine::Canvas shown_;
    engine::Viewport viewport_;
    int framesSinceShown_ = 0;
    bool lost_ = true;
    bool hurried_ = false;
};

}  // namespace desktop
