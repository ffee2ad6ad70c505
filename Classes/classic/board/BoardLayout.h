#pragma once

#include <algorithm>

#include "app/ScreenFit.h"
#include "classic/board/Block.h"
#include "classic/board/BoardRules.h"

inline constexpr float kBoardBottom = 53;
inline constexpr float kBoardTop = kBoardBottom + kBoardSide * Block::kSide;
/// The line between the score and the board, where previews, notes and prices appear.
inline constexpr Vec2 kMessageLine{160, 384};
/// Half the height of a text on that line.
inline constexpr float kMessageHalfHeight = 10;

/// The highest y for the middle of something `height` tall that leaves the message line readable.
inline float underMessages(float height) {
    return FitY(kMessageLine.y, centerUpHeight) - kMessageHalfHeight - height / 2;
}

/// The y for the middle of something that would like to be at `y` but must cover no star. It rises a little
/// if that is enough. A short screen needs all the room over the board for its texts, so there it goes under.
inline float clearOfBoard(float y, float height) {
    constexpr float kMostLift = 10;
    const float justAbove = FitY(kBoardTop, downHeight) + height / 2;
    return y + kMostLift >= justAbove ? std::max(y, justAbove) : FitY(kBoardBottom, downHeight) - height / 2;
}

/// The same for something that must also leave the message line readable: it sits between the line and the
/// board, or else under the board. Its transparent rim may reach over the text, never over a star.
inline float clearOfBoardAndMessages(float y, float height) {
    constexpr float kRim = 10;
    const float highest = underMessages(height) + kRim;
    const float lowest = FitY(kBoardTop, downHeight) + height / 2;
    return lowest <= highest ? std::clamp(y, lowest, highest) : FitY(kBoardBottom, downHeight) - height / 2;
}
