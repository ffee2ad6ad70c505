#pragma once

#include <array>

/// The colour of a star. Save files hold these numbers.
enum class BlockColor { Red, Green, Blue, Yellow, Purple };

inline constexpr int kBlockColorCount = 5;

enum class BlockState { Idle, Popping, Falling };

/// The frame of the star sheet that shows a colour.
constexpr const char* blockFrameName(BlockColor color) {
    constexpr std::array kFrames{"block_red.png", "block_green.png", "block_blue.png", "block_yellow.png",
                                 "block_purple.png"};
    return kFrames[static_cast<int>(color)];
}
