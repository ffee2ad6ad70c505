#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// Each side halved, rounding down but never below one pixel; every pixel is the mean of the two by two it
/// covers (of the one or two where a side was one pixel already). An odd last row or column is dropped.
Image halved(const Image& image);

/// The halvings of a picture, one after another, down to one pixel: the levels a device samples when the
/// picture is drawn smaller. Made here rather than by the device, so that they can be made on any thread.
std::vector<Image> smallerLevels(const Image& image);

}  // namespace engine
