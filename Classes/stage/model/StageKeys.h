#pragma once

#include <string_view>

/// The stage mode's keys in the settings.
namespace stage {

inline constexpr std::string_view kUnlockedKey = "unLockStages";
inline constexpr std::string_view kOldStarsKey = "count_oldstars";
/// True until the old-stars count has been fixed, which happens once.
inline constexpr std::string_view kOldStarsOpenKey = "is_last_once";
inline constexpr std::string_view kClaimedGiftsKey = "gotStagePoints";
inline constexpr std::string_view kBestScoreKey = "e_hiScore";

}  // namespace stage
