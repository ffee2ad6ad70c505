/*
 * Searches at random for a set of paths that covers the board. Each round makes many small moves,
 * in which one path takes the tail of another, and then either returns the level or splits a path
 * and goes on. Moves that lose merit are sometimes accepted, so that the search can leave a dead
 * end. The paths in level_ and the cell owners in owner_ must always agree, which claim and
 * dropEmpty see to after a change.
 */
#include "tools/levels/links/Weaver.h"

#include <algorithm>
#include <array>

#include "tools/levels/links/Shape.h"

namespace {

constexpr int kRounds = 60;
constexpr int kMovesPerCell = 60;

/// The chance of accepting a move falls by this factor for each point of merit that it loses.
constexpr double kTolerance = 0.72;

/// What the search climbs towards: paths that go round others, and no stubs.
int meritOf(const LinkLevel& level, const LinkPath& path) {
    if (path.empty()) return 0;
    const int length = static_cast<int>(path.size());
    const int detour = length - 1 - level.distance(path.front(), path.back());
    const int bends = bendsOf(path);
    // A path of 3 cells loses 3 points, and a single cell loses 9.
    const int stub = 3 * std::max(0, 4 - length);
    const int sprawl = std::max(0, length - 3 * level.cols);
    // On a 5x5 board, a path of 8 cells with 2 bends and dots 3 apart scores 4 for its detour and
    // 2 for bending. The cap keeps one long path from outweighing the rest.
    return std::min(detour, level.cols) + (bends > 0 ? 2 : 0) - stub - sprawl;
}

}  // namespace

Weaver::Weaver(int size, int pathCount, Random& random)
    : level_{size, size}, wanted_(pathCount), random_(random) {
    for (int cell = 0; cell < level_.cellCount(); ++cell) {
        level_.paths.push_back({cell});
        owner_.push_back(cell);
    }
}

std::optional<LinkLevel> Weaver::weave() {
    for (int round = 0; round < kRounds; ++round) {
        for (int move = 0; move < kMovesPerCell * level_.cellCount(); ++move) tryMove();
        if (level_.pathCount() == wanted_ && isWellShaped(level_)) return level_;
        trySplit();
    }
    return std::nullopt;
}

void Weaver::tryMove() {
    const int taker = random_.below(level_.pathCount());
    // Paths grow only at the back, so turning one round lets either end grow. It changes neither
    // owners nor merit, and may stay if the move is refused.
    if (random_.chance(0.5)) std::ranges::reverse(level_.paths[taker]);
    const std::optional<int> cell = randomNeighbour(level_.paths[taker].back());
    if (!cell || owner_[*cell] == taker) return;

    const int giver = owner_[*cell];
    LinkPath grown = level_.paths[taker];
    LinkPath rest = level_.paths[giver];
    const auto cut = std::ranges::find(rest, *cell);
    // The giver loses everything from the cell to its end. On a board 5 wide, a taker ending at 2
    // that enters 6, 7, 8 at cell 7 gains 7 and 8 and leaves 6.
    grown.insert(grown.end(), cut, rest.end());
    rest.erase(cut, rest.end());
    // No path may vanish once the wanted number is reached. What is left of the giver needs no
    // check, since part of a path cannot break a rule that the whole one kept.
    if ((rest.empty() && level_.pathCount() == wanted_) || runsBesideItself(level_, grown)) return;

    const int before = meritOf(level_, level_.paths[taker]) + meritOf(level_, level_.paths[giver]);
    // Swallowing a whole path is not weighed at all, which brings the count down to the wanted
    // number.
    if (!rest.empty() && !accepts(before - meritOf(level_, grown) - meritOf(level_, rest))) return;
    level_.paths[taker] = std::move(grown);
    level_.paths[giver] = std::move(rest);
    // This must come before dropEmpty, which may move the last path, possibly the taker, to the
    // giver's index.
    claim(taker);
    dropEmpty(giver);
}

/// Two new ends loosen a board on which no move is left.
void Weaver::trySplit() {
    // Picking a cell rather than a path makes long paths likelier to be split.
    LinkPath& path = level_.paths[owner_[random_.below(level_.cellCount())]];
    if (path.size() < 2) return;
    const auto cut = path.begin() + random_.between(1, static_cast<int>(path.size()) - 1);
    LinkPath tail(cut, path.end());
    path.erase(cut, path.end());
    // Adding a path may move the others in memory, so `path` must not be used from here on.
    level_.paths.push_back(std::move(tail));
    claim(level_.pathCount() - 1);
}

std::optional<int> Weaver::randomNeighbour(int cell) {
    const int other = cell + random_.pick(std::array{-1, 1, -level_.cols, level_.cols});
    // The distance check catches steps over the side: on a board 5 wide, 4 + 1 is cell 5, at the
    // start of the next row.
    if (other < 0 || other >= level_.cellCount() || level_.distance(cell, other) != 1) return std::nullopt;
    return other;
}

bool Weaver::accepts(int loss) {
    // A loss of 3 passes with a chance of 0.72 cubed, about 0.37; no loss always passes.
    for (; loss > 0; --loss) {
        if (!random_.chance(kTolerance)) return false;
    }
    return true;
}

void Weaver::claim(int index) {
    for (int cell : level_.paths[index]) owner_[cell] = index;
}

void Weaver::dropEmpty(int index) {
    if (!level_.paths[index].empty()) return;
    // The last path fills the gap, so only its cells need a new owner. If the emptied path was
    // itself the last, there is nothing to claim.
    std::swap(level_.paths[index], level_.paths.back());
    level_.paths.pop_back();
    if (index < level_.pathCount()) claim(index);
}
