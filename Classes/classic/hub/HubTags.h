#pragma once

/// The tags of the hub's children that more than one topic has to find. A veil, the revive offer and the
/// events window also use their tag as their z order.
namespace hub_tag {

inline constexpr int kOptionButton = 3;
inline constexpr int kVeil = 100;
inline constexpr int kSecondVeil = 101;
inline constexpr int kReviveOffer = 203;
inline constexpr int kEventsWindow = 304;
inline constexpr int kQuestion = 456;
inline constexpr int kMainMenu = 888;

/// The main menu's bottom bar, among the children of `kMainMenu`.
inline constexpr int kLeaderboardButton = 32;
inline constexpr int kAchievementsButton = 33;
inline constexpr int kOptionsButton = 35;

}  // namespace hub_tag
