/*
 * Measures levels by the geometry of their paths and keeps no state. Cells are numbered row by
 * row, so a step along a path is a difference of 1 or of one board width. The weaver uses these
 * measures to steer and check its search, and the generator uses them to sort levels and drop
 * duplicates.
 */
#include "tools/levels/links/Shape.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kShortestPath = 3;
constexpr int kSymmetries = 8;

/// One bit of `symmetry` each mirrors the rows, mirrors the columns and swaps the two.
int transformed(int cell, int size, int symmetry) {
    // On a 5x5 board cell 7 is row 1, column 2. Symmetry 5 mirrors the row to 3 and then swaps,
    // giving row 2, column 3, which is cell 13. The swap needs a square board.
    int row = cell / size;
    int column = cell % size;
    if (symmetry & 1) row = size - 1 - row;
    if (symmetry & 2) column = size - 1 - column;
    if (symmetry & 4) std::swap(row, column);
    return row * size + column;
}

std::vector<int> dotPairs(const LinkLevel& level, int symmetry) {
    std::vector<int> pairs;
    for (const LinkPath& path : level.paths) {
        const int first = transformed(path.front(), level.cols, symmetry);
        const int last = transformed(path.back(), level.cols, symmetry);
        // Putting the smaller cell first makes the path's direction irrelevant: on 25 cells, dots
        // at 24 and 3 give 3 * 25 + 24 = 99.
        pairs.push_back(std::min(first, last) * level.cellCount() + std::max(first, last));
    }
    std::ranges::sort(pairs);
    return pairs;
}

}  // namespace

bool runsBesideItself(const LinkLevel& level, const LinkPath& path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Cells along a path alternate like the squares of a chessboard, so only those an odd
        // number of steps apart can touch. One step apart is the path itself, so the check starts
        // at three.
        for (std::size_t later = i + 3; later < path.size(); later += 2) {
            if (level.distance(path[i], path[later]) == 1) return true;
        }
    }
    return false;
}

int bendsOf(const LinkPath& path) {
    int bends = 0;
    for (std::size_t i = 2; i < path.size(); ++i) bends += path[i] - path[i - 1] != path[i - 1] - path[i - 2];
    return bends;
}

bool isWellShaped(const LinkLevel& level) {
    int straight = 0;
    for (const LinkPath& path : level.paths) {
        if (std::ssize(path) < kShortestPath || runsBesideItself(level, path)) return false;
        straight += bendsOf(path) == 0;
    }
    // At most a quarter may be straight: of 8 paths, 2 pass and 3 do not.
    return straight * 4 <= level.pathCount();
}

int difficultyOf(const LinkLevel& level) {
    int difficulty = 0;
    for (const LinkPath& path : level.paths) {
        // A path of 6 cells whose dots are 3 apart takes 5 steps, a detour of 2. With 2 bends it
        // adds 2 * 2 + 2 = 6.
        const int detour = static_cast<int>(path.size()) - 1 - level.distance(path.front(), path.back());
        difficulty += 2 * detour + bendsOf(path);
    }
    return difficulty;
}

std::vector<int> fingerprintOf(const LinkLevel& level) {
    std::vector<int> least = dotPairs(level, 0);
    // The eight variants are the same set whichever one we start from, so their least is too.
    for (int symmetry = 1; symmetry < kSymmetries; ++symmetry)
        least = std::min(least, dotPairs(level, symmetry));
    return least;
}
