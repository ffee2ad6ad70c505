#pragma once

/// The settings that count how often each prop was used in the running game.
namespace use_count_key {

inline constexpr const char* kHammer = "hammerCount";
inline constexpr const char* kShuffle = "shuffleCount";
inline constexpr const char* kBrush = "selectedColorCount";
inline constexpr const char* kFill = "fillColorCount";
inline constexpr const char* kBomb = "UsedboomCount";
inline constexpr const char* kRocket = "UsedRocketCount";

}  // namespace use_count_key
