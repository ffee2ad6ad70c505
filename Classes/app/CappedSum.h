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

/// The most that a count kept in a file can reach when it is counted up with `countUp`.
inline constexpr int kMostCount = std::numeric_limits<int>::max();

/// A count as a file or a store gave it back, within what play can reach: play never writes one below none,
/// so such a count is none, and one beyond `most` is `most`.
constexpr int storedCount(std::int64_t stored, int most = kMostCount) {
    return static_cast<int>(std::clamp<std::int64_t>(stored, 0, most));
}

/// Counts up a count that may have come from a file: at the end of an int it stays there.
constexpr void countUp(int& count, int by = 1) {
    count = cappedSum(count, by);
}
