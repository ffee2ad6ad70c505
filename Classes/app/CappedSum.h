#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// A sum of counts or points that stays an int: past either end of the range it stays at that end.
constexpr int cappedSum(int a, int b) {
    constexpr std::int64_t kLeast = std::numeric_limits<int>::min();
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::int64_t{a} + b, kLeast, kMost));
}
