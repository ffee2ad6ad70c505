#pragma once

#include <algorithm>
#include <cmath>

#include "desktop/Options.h"
#include "engine/render/GlDevice.h"

namespace desktop {

/// The largest centred area of a surface that has the frame's shape.
inline engine::Viewport letterbox(PixelSize frame, PixelSize surface) {
    const double scale = std::min(1.0 * surface.width / frame.width, 1.0 * surface.height / frame.height);
    const int width = std::max<int>(1, std::lround(frame.width * scale));
    const int height = std::max<int>(1, std::lround(frame.height * scale));
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

/// The pixel of the frame that shows at a point of the surface; both count from the top left.
inline engine::Vec2 framePixelAt(engine::Vec2 point, PixelSize frame, PixelSize surface) {
    const engine::Viewport area = letterbox(frame, surface);
    const engine::Vec2 corner(area.x, surface.height - area.y - area.height);
    return (point - corner) * engine::Vec2(frame.width, frame.height) / engine::Vec2(area.width, area.height);
}

}  // namespace desktop
