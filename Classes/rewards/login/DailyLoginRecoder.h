#pragma once

#include <cstdint>
#include <string_view>

#include "app/Singleton.h"

/// Counts the days on which the game is started, once, when it is made. Reached through `Singleton`.
class DailyLoginRecoder {
public:
    static constexpr std::string_view kLastLoginKey = "last_login_time";
    /// A login day begins at midnight in UTC+8, wherever the player is.
    static constexpr std::int64_t kZoneOffset = 28'800;

    /// Clears the hub's `newDay` if the game has already been started today.
    DailyLoginRecoder();

    /// Opens the seven-day dialog on the hub.
    void show() const;

    static std::int64_t getLocalTime();
};
