#pragma once

#include <algorithm>
#include <bitset>
#include <optional>
#include <span>
#include <vector>

#include "classic/board/BoardRules.h"

/// The rules of the placing game, on a board of the classic game's size.
namespace union_rules {

/// The filled cells, at `cellIndex`.
using Occupancy = std::bitset<kBoardCells>;

/// A row or a column.
struct Line {
    bool isRow = true;
    int index = 0;

    GridCell cell(int along) const { return isRow ? GridCell{index, along} : GridCell{along, index}; }
    bool holds(GridCell cell) const { return (isRow ? cell.row : cell.col) == index; }
    int placeOf(GridCell cell) const { return isRow ? cell.col : cell.row; }
    bool operator==(const Line&) const = default;
};

bool fitsAt(const Occupancy& board, std::span<const GridCell> stars, GridCell anchor);
/// The first anchor, by rows from the bottom, at which every star lands on a free cell.
std::optional<GridCell> firstFit(const Occupancy& board, std::span<const GridCell> stars);

/// The lines with exactly that many free cells: the rows, then the columns.
std::vector<Line> linesLacking(const Occupancy& board, int freeCells);

inline std::vector<Line> fullLines(const Occupancy& board) {
    return linesLacking(board, 0);
}

constexpr int scoreOfLines(int lines) {
    return 5 * lines * (lines + 1);
}

/// The places along a line, outwards from `start` and the lower side first.
std::vector<int> wipeOrder(int start);

/// 0 for the four middle cells, 4 for the border.
constexpr int ringOf(GridCell cell) {
    constexpr int kLast = kBoardSide - 1;
    return kLast / 2 - std::min({cell.row, kLast - cell.row, cell.col, kLast - cell.col});
}

}  // namespace union_rules
