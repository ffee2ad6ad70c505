#pragma once

#include <vector>

/// The cells of a path from one dot to the other. A cell is `row * cols + column`, row 0 at the top.
using LinkPath = std::vector<int>;

/// A board and its solution. Path `i` has colour `i + 1`.
struct LinkLevel {
    /// A colour needs a letter of its own.
    static constexpr int kMaxPaths = 26;

    int rows = 0;
    int cols = 0;
    std::vector<LinkPath> paths;

    int cellCount() const { return rows * cols; }
    int pathCount() const { return static_cast<int>(paths.size()); }

    /// The steps from one cell to another on an empty board.
    int distance(int from, int to) const;

    /// Whether the paths are few enough, unbroken, and cover every cell exactly once.
    bool isPlayable() const;
};
