#include "engine/render/Mipmaps.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kCorners = 4;

/// The mean of the four corners of one pixel, channel by channel, rounded.
void average(const std::uint8_t* top, const std::uint8_t* topRight, const std::uint8_t* bottom,
             const std::uint8_t* bottomRight, std::uint8_t* out) {
    for (int channel = 0; channel < kChannels; ++channel) {
        const int sum = top[channel] + topRight[channel] + bottom[channel] + bottomRight[channel];
        out[channel] = static_cast<std::uint8_t>((sum + kCorners / 2) / kCorners);
    }
}

}  // namespace

Image halved(const Image& image) {
    Image half{std::max(1, image.width / 2), std::max(1, image.height / 2), {}};
    half.pixels.resize(static_cast<std::size_t>(kChannels) * half.width * half.height);
    // Where a side is one pixel, its "two" pixels are the same one.
    const int across = image.width > 1 ? kChannels : 0;
    const std::size_t down = image.height > 1 ? static_cast<std::size_t>(kChannels) * image.width : 0;
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* row =
            image.pixels.data() + static_cast<std::size_t>(2 * y) * kChannels * image.width;
        for (int x = 0; x < half.width; ++x, out += kChannels) {
            const std::uint8_t* corner = row + static_cast<std::size_t>(2 * x) * kChannels;
            average(corner, corner + across, corner + down, corner + down + across, out);
        }
    }
    return half;
}

std::vector<Image> smallerLevels(const Image& image) {
    std::vector<Image> levels;
    for (const Image* larger = &image; larger->width > 1 || larger->height > 1; larger = &levels.back()) {
        Image half = halved(*larger);
        levels.push_back(std::move(half));
    }
    return levels;
}

}  // namespace engine
