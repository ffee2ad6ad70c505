#include "tools/levels/links/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

// The board is swept cell by cell. All that the swept part means to the rest is which loose ends cross the
// line between them, so partial covers with the same ends are merged and only counted.

namespace {

/// A loose end is nothing, a colour, or one end of a stretch that has not met a dot yet. Stretches cannot
/// cross, so their ends pair up like brackets.
constexpr int kNoEnd = 0;
constexpr int kOpens = LinkLevel::kMaxPaths + 1;
constexpr int kCloses = kOpens + 1;

constexpr bool isColour(int end) {
    return end != kNoEnd && end < kOpens;
}

/// The loose ends from left to right. At column `c`, slot `c` comes from the left and `c + 1` from above.
struct Frontier {
    std::array<std::uint8_t, kWidestSolvable + 1> ends{};

    int at(int slot) const { return ends[slot]; }

    Frontier with(int slot, int end) const {
        Frontier changed = *this;
        changed.ends[slot] = static_cast<std::uint8_t>(end);
        return changed;
    }

    /// At the end of a row the last slot is empty, and an empty one comes in at the left.
    Frontier forNextRow() const {
        Frontier shifted = *this;
        std::rotate(shifted.ends.begin(), shifted.ends.end() - 1, shifted.ends.end());
        return shifted;
    }

    /// Compares much faster than the bytes do.
    auto key() const { return std::bit_cast<std::array<std::uint64_t, 2>>(ends); }

    int partnerOf(int slot) const {
        const int step = at(slot) == kOpens ? 1 : -1;
        for (int depth = step; depth != 0; depth += (at(slot) == kOpens) - (at(slot) == kCloses))
            slot += step;
        return slot;
    }
};

struct PartialCover {
    Frontier frontier;
    int ways = 1;
};

/// One cell of the sweep. `dot` is its colour, or 0.
struct Site {
    int column;
    int dot;
    bool canGoDown;
    bool canGoRight;
};

/// The frontier after the two ends at `column` meet, unless that mixes colours or closes a loop.
template <class Emit>
void joinEnds(Frontier frontier, int column, Emit emit) {
    const int left = frontier.at(column);
    const int up = frontier.at(column + 1);
    const Frontier rest = frontier.with(column, kNoEnd).with(column + 1, kNoEnd);
    if (isColour(left) && isColour(up)) {
        if (left == up) emit(rest);
    } else if (isColour(left) || (left == kOpens && up == kOpens)) {
        emit(rest.with(frontier.partnerOf(column + 1), left));
    } else if (isColour(up) || (left == kCloses && up == kCloses)) {
        emit(rest.with(frontier.partnerOf(column), up));
    } else if (left == kCloses) {
        emit(rest);
    }
}

/// Every frontier that can follow from covering one more cell.
template <class Emit>
void cover(Frontier frontier, const Site& site, Emit emit) {
    const int slot = site.column;
    const int left = frontier.at(slot);
    const int up = frontier.at(slot + 1);
    const int arriving = (left != kNoEnd) + (up != kNoEnd);
    const int end = left | up | site.dot;
    switch (arriving + (site.dot != 0)) {
        case 0:
            if (site.canGoDown && site.canGoRight) emit(frontier.with(slot, kOpens).with(slot + 1, kCloses));
            break;
        case 1:
            if (site.canGoDown) emit(frontier.with(slot, end).with(slot + 1, kNoEnd));
            if (site.canGoRight) emit(frontier.with(slot, kNoEnd).with(slot + 1, end));
            break;
        case 2:
            // A dot acts as an end of its colour that arrives from the free side.
            if (site.dot != 0) frontier = frontier.with(left == kNoEnd ? slot : slot + 1, site.dot);
            joinEnds(frontier, slot, emit);
            break;
    }
}

/// Merges equal frontiers. Two ways are as bad as any more, so the counts stop there.
std::vector<PartialCover> merged(std::vector<PartialCover> covers) {
    std::ranges::sort(covers, {}, [](const PartialCover& each) { return each.frontier.key(); });
    std::vector<PartialCover> result;
    for (const PartialCover& each : covers) {
        if (!result.empty() && result.back().frontier.key() == each.frontier.key()) {
            result.back().ways = 2;
        } else {
            result.push_back(each);
        }
    }
    return result;
}

std::vector<int> dotsOf(const LinkLevel& level) {
    std::vector<int> dots(level.cellCount());
    for (int i = 0; i < level.pathCount(); ++i)
        dots[level.paths[i].front()] = dots[level.paths[i].back()] = i + 1;
    return dots;
}

}  // namespace

bool hasOneCover(const LinkLevel& level) {
    const std::vector<int> dots = dotsOf(level);
    std::vector<PartialCover> covers(1);
    for (int cell = 0; cell < level.cellCount(); ++cell) {
        const int column = cell % level.cols;
        const Site site{column, dots[cell], cell / level.cols + 1 < level.rows, column + 1 < level.cols};
        std::vector<PartialCover> next;
        for (const PartialCover& each : covers) {
            cover(each.frontier, site, [&](Frontier after) {
                next.push_back({site.canGoRight ? after : after.forNextRow(), each.ways});
            });
        }
        covers = merged(std::move(next));
    }
    return covers.size() == 1 && covers.front().ways == 1;
}
