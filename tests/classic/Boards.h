#pragma once

#include <string>
#include <vector>

#include "classic/board/BoardRules.h"

/// The lower left corner of a board as it looks: a letter for each star's colour, a dot for a hole.
using Rows = std::vector<std::string>;

inline constexpr std::string_view kColorLetters = "RGBYP";

inline ColorGrid gridOf(const Rows& rows) {
    ColorGrid grid;
    for (int row = 0; row < std::ssize(rows); ++row) {
        const std::string& line = rows[rows.size() - 1 - row];
        for (int col = 0; col < std::ssize(line); ++col) {
            if (line[col] != '.') grid[cellIndex({row, col})] = BlockColor(kColorLetters.find(line[col]));
        }
    }
    return grid;
}

/// The smallest corner that holds every star.
inline Rows rowsOf(const ColorGrid& grid) {
    GridCell extent;
    for (const GridCell cell : kCellsUpwards) {
        if (grid[cellIndex(cell)]) extent = {cell.row + 1, std::max(extent.col, cell.col + 1)};
    }
    Rows rows(extent.row, std::string(extent.col, '.'));
    for (const GridCell cell : kCellsUpwards) {
        if (const auto color = grid[cellIndex(cell)]) {
            rows[extent.row - 1 - cell.row][cell.col] = kColorLetters[static_cast<int>(*color)];
        }
    }
    return rows;
}
