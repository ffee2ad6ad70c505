#pragma once

#include <algorithm>
#include <array>
#include <span>

/// What a prop costs in lucky stars after no use, one, two and three uses.
using PriceLadder = std::array<int, 4>;

/// The classic shuffle, and StarUnion's refresh and retry.
inline constexpr PriceLadder kShufflePrices{6, 7, 10, 15};
/// The colour brush of every mode, and the stage mode's bomb.
inline constexpr PriceLadder kBrushPrices{6, 8, 10, 15};
/// The hammer of every mode, and the stage mode's rocket.
inline constexpr PriceLadder kHammerPrices{5, 6, 8, 10};

/// Lucky stars for the next use; past the ladder's end the last price stays.
constexpr int priceOf(std::span<const int> ladder, int uses) {
    return ladder[std::clamp<int>(uses, 0, ladder.size() - 1)];
}
