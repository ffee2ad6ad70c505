#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "desktop/Options.h"

namespace drive {

/// Pixels that were drawn, in rows from the top.
struct Picture {
    using Rgba = std::array<std::uint8_t, 4>;

    desktop::PixelSize size;
    std::vector<Rgba> pixels;

    const Rgba& at(int x, int y) const { return pixels.at(y * size.width + x); }
    bool savePng(const std::filesystem::path& file) const;
};

/// Makes a GL context without a display current for the rest of the process. Only the first call that
/// succeeds decides the size. A failure is logged.
bool openCanvas(desktop::PixelSize size);

/// What has been drawn on the canvas, made opaque as a display would show it.
Picture readCanvas();

}  // namespace drive
