#include "engine/render/Mipmaps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr int kChannels = 4;

std::uint32_t pixelAt(const std::uint8_t* at) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, at, sizeof pixel);
    return pixel;
}

/// The mean of the four corners of one pixel, channel by channel, rounded: a pixel at a time, its four
/// channels summed apart in two pairs of 16-bit lanes, which hold the sums of four with room to spare.
void average(const std::uint8_t* top, const std::uint8_t* topRight, const std::uint8_t* bottom,
             const std::uint8_t* bottomRight, std::uint8_t* out) {
    constexpr std::uint32_t kEveryOther = 0x00FF00FF;
    constexpr std::uint32_t kHalfOfFour = 0x00020002;
    const std::array corners{pixelAt(top), pixelAt(topRight), pixelAt(bottom), pixelAt(bottomRight)};
    std::uint32_t even = kHalfOfFour;
    std::uint32_t odd = kHalfOfFour;
    for (const std::uint32_t corner : corners) {
        even += corner & kEveryOther;
        odd += (corner >> 8) & kEveryOther;
    }
    const std::uint32_t mean = ((even >> 2) & kEveryOther) | (((odd >> 2) & kEveryOther) << 8);
    std::memcpy(out, &mean, sizeof mean);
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
