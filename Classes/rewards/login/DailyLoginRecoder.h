#pragma once

#include <cstdint>

#include "app/Singleton.h"

/// Counts the days on which the game is started, once, when it is made. Reached through `Singleton`.
class DailyLoginRecoder {
public:
    /// Clears the hub's `newDay` if the game has already been started today.
    DailyLoginRecoder();

    /// Opens the seven-day dialog on the hub.
    void show() const;

    /// The clock in UTC+8, where a login day begins, wherever the player is.
    static std::int64_t getLocalTime();
};
