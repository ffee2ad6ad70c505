#pragma once

#include <array>
#include <cstdint>

/// The lucky stars for each day of a run of days.
inline constexpr std::array kLoginRewards{2, 3, 5, 6, 8, 9, 12};
inline constexpr int kLoginCycle = kLoginRewards.size();

/// Where the player stands in the run of seven days.
struct LoginDays {
    int reached = 1;
    int paid = 0;

    /// Stored counts that are out of range are brought into it.
    static LoginDays load();
    void save() const;

    /// The run goes on only after exactly one day, and starts again when it is full.
    LoginDays after(std::int64_t daysAway) const;
    bool hasUnpaid() const { return paid < reached; }
    int unpaidStars() const;

    bool operator==(const LoginDays&) const = default;
};
