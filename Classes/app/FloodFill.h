#pragma once

#include <vector>

/// A place on a board. Row 0 is the bottom row and column 0 the left one.
struct GridCell {
    int row = 0;
    int col = 0;

    bool operator==(const GridCell&) const = default;
};

/// The cells of a board that can be reached from `start` by orthogonal steps over cells for which `joins`
/// holds, nearest first. It is empty when `start` itself does not join. `joins` is asked at most once for a
/// cell, and never for one outside the board.
template <class Joins>
std::vector<GridCell> floodFill(int rows, int cols, GridCell start, Joins joins) {
    std::vector<GridCell> group;
    std::vector<bool> visited(rows * cols);
    const auto visit = [&](GridCell cell) {
        if (cell.row < 0 || cell.row >= rows || cell.col < 0 || cell.col >= cols) return;
        if (visited[cell.row * cols + cell.col]) return;
        visited[cell.row * cols + cell.col] = true;
        if (joins(cell)) group.push_back(cell);
    };
    visit(start);
    for (std::size_t next = 0; next < group.size(); ++next) {
        const auto [row, col] = group[next];
        visit({row, col - 1});
        visit({row, col + 1});
        visit({row - 1, col});
        visit({row + 1, col});
    }
    return group;
}
