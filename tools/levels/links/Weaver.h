#pragma once

#include <optional>
#include <vector>

#include "linkstars/rules/LinkLevel.h"
#include "tools/levels/Random.h"

/// Covers a square board with paths. Every cell starts as a path of its own; then, again and again, the end
/// of one path takes over a part of a neighbour. The board stays covered and no path runs beside itself.
class Weaver {
public:
    Weaver(int size, int pathCount, Random& random);

    /// A well-shaped level with the wanted number of paths, unless the search runs dry.
    std::optional<LinkLevel> weave();

private:
    void tryMove();
    void trySplit();
    std::optional<int> randomNeighbour(int cell);
    bool accepts(int loss);
    void claim(int index);
    void dropEmpty(int index);

    LinkLevel level_;
    int wanted_;
    Random& random_;
    /// For each cell, the index of its path.
    std::vector<int> owner_;
};
