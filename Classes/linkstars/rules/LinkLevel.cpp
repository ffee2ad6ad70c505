/*
 * Measures steps between cells and checks that the solution's paths fill the grid. In five
 * columns, cells 4 and 5 are 5 apart, not neighbours.
 */
#include "linkstars/rules/LinkLevel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

int LinkLevel::distance(int from, int to) const {
    return std::abs(from / cols - to / cols) + std::abs(from % cols - to % cols);
}

bool LinkLevel::isPlayable() const {
    if (rows < 1 || cols < 1 || pathCount() > kMaxPaths) return false;
    const auto apart = [this](int from, int to) { return distance(from, to) != 1; };
    std::vector<int> cells;
    for (const LinkPath& path : paths) {
        if (path.size() < 2 || std::ranges::adjacent_find(path, apart) != path.end()) return false;
        cells.insert(cells.end(), path.begin(), path.end());
    }
    std::ranges::sort(cells);
    // The right count, the right ends and no duplicates together mean that each cell is used
    // exactly once.
    return std::ssize(cells) == std::int64_t{rows} * cols && cells.front() == 0 &&
           cells.back() == cellCount() - 1 && std::ranges::adjacent_find(cells) == cells.end();
}
