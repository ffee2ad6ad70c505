#pragma once

#include <string_view>

/// The mode's files and settings keys. The spellings are part of the format.
namespace union_key {

inline constexpr std::string_view kSaveFile = "starsavedata.json";
inline constexpr std::string_view kGuideFile = "newguide.json";

inline constexpr std::string_view kWeatherCharge = "weather_p_count";
inline constexpr std::string_view kPurchases = "starunion_continue_count";
inline constexpr std::string_view kOldFillCount = "tianchong_props_count";
inline constexpr std::string_view kFillTouches = "click_diandian_count";
inline constexpr std::string_view kFillsPlaced = "diandian_count";
inline constexpr std::string_view kFillGuideShown = "point_click_showguide";
inline constexpr std::string_view kRewardTaken = "union_once_get";

}  // namespace union_key
