#pragma once

/// The tags of what the classic game adds to the hub.
namespace board_tag {

inline constexpr int kStageClear = 0;
inline constexpr int kGroupPreview = 1;
inline constexpr int kCheer = 2;
inline constexpr int kBridge = 208;
inline constexpr int kGameOver = 999;
inline constexpr int kItemPrice = 20140806;
inline constexpr int kItemNote = 20150306;

}  // namespace board_tag

/// The z orders of the same.
namespace board_z {

inline constexpr int kBackdrop = 0;
inline constexpr int kStars = 1;
inline constexpr int kMessage = 1;
inline constexpr int kEffects = 2;
inline constexpr int kScoreBoard = 3;
inline constexpr int kBrushPanel = 10;
/// Over the board and its panels, under every veil and pop-up: a pop that also earns a level would otherwise
/// write its cheer across the award's words.
inline constexpr int kCheer = 50;
/// Over everything, dialogs too: a flash is a fifth of a second of white.
inline constexpr int kFlash = 999;
inline constexpr int kFlyingStar = 1002;

}  // namespace board_z
