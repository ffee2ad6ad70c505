#pragma once

#include <cstdint>

/// A date and time of day, or the time between two of them.
struct ActiveTime {
    /// Elapsed seconds as days of 24 hours and the rest, for a countdown.
    static constexpr ActiveTime split(std::int64_t total) {
        return {.valid = true,
                .days = static_cast<int>(total / 86400),
                .hours = static_cast<int>(total / 3600 % 24),
                .minutes = static_cast<int>(total / 60 % 60),
                .seconds = static_cast<int>(total % 60)};
    }

    bool operator==(const ActiveTime&) const = default;

    bool valid = false;
    int months = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool dayChanged = false;
};
