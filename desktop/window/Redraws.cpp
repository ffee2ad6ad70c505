/*
 * Decides for each frame whether it is drawn and on which parts of the surface, by comparing it
 * with the last one drawn and adding the changes that an older surface has missed.
 */
#include "desktop/window/Redraws.h"

#include <algorithm>

namespace desktop {

using engine::Changes;

std::optional<Changes> Redraws::due(const engine::Canvas& frame, const engine::Viewport& viewport,
                                    int surfaceAge) {
    ++framesSinceShown_;
    const bool sameSurface = !lost_ && viewport == viewport_;
    if (sameSurface && frame == shown_) return std::nullopt;
    const bool onlyOrnaments = sameSurface && frame.stillPrint() == shown_.stillPrint();
    if (onlyOrnaments && !hurried_ && framesSinceShown_ < kFramesPerOrnamentFrame) return std::nullopt;

    const Changes changed = sameSurface ? Changes::between(shown_, frame) : Changes::everywhere();
    // The surface shows the frame drawn `surfaceAge` frames ago, and all that changed since must be drawn.
    Changes drawn = surfaceAge >= 1 && surfaceAge <= kChangesKept + 1 ? changed : Changes::everywhere();
    // At an age of 3 the surface lacks this frame's changes and those in `recent_[0]` and
    // `recent_[1]`. This must run before the shift below, which moves those entries on by one.
    for (int older = 0; older < surfaceAge - 1 && older < kChangesKept; ++older) drawn.add(recent_[older]);
    std::shift_right(recent_.begin(), recent_.end(), 1);
    recent_.front() = changed;

    shown_ = frame;
    viewport_ = viewport;
    framesSinceShown_ = 0;
    lost_ = false;
    hurried_ = false;
    return drawn;
}

}  // namespace desktop
