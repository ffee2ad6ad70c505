#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

/// Seeded randomness that is the same everywhere. The standard fixes what its engines produce, but leaves
/// its distributions and its shuffle to each library.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// From 0 to `count - 1`.
    int below(int count) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(count)); }

    /// From `low` to `high`, both included.
    int between(int low, int high) { return low + below(high - low + 1); }

    /// From 0 up to, but not including, 1.
    double fraction() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

    bool chance(double probability) { return fraction() < probability; }

    template <class Range>
    auto pick(const Range& range) {
        return range[below(static_cast<int>(std::size(range)))];
    }

    template <class Range>
    void shuffle(Range& range) {
        for (int left = static_cast<int>(std::size(range)); left > 1; --left) {
            std::swap(range[left - 1], range[below(left)]);
        }
    }

private:
    std::mt19937_64 engine_;
};
