#include "desktop/window/Redraws.h"

namespace desktop {

bool Redraws::due(const engine::Canvas& frame, const engine::Viewport& viewport) {
    ++framesSinceShown_;
    const bool sameSurface = !lost_ && viewport == viewport_;
    if (sameSurface && frame == shown_) return false;
    const bool onlyOrnaments = sameSurface && frame.stillPrint() == shown_.stillPrint();
    if (onlyOrnaments && !hurried_ && framesSinceShown_ < kFramesPerOrnamentFrame) return false;
    shown_ = frame;
    viewport_ = viewport;
    framesSinceShown_ = 0;
    lost_ = false;
    hurried_ = false;
    return true;
}

}  // namespace desktop
