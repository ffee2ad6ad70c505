/*
 * Answers questions about a board given as a set of filled cells, and changes nothing. Placing
 * rests on `fitsAt`, which `firstFit` tries at each anchor, while line clearing rests on counting
 * free cells.
 */
#include "starunion/rules/UnionRules.h"

namespace union_rules {

namespace {

int freeCellsOf(const Occupancy& board, Line line) {
    int count = 0;
    for (int along = 0; along < kBoardSide; ++along) count += !board[cellIndex(line.cell(along))];
    return count;
}

}  // namespace

bool fitsAt(const Occupancy& board, std::span<const GridCell> stars, GridCell anchor) {
    return std::ranges::all_of(stars, [&](GridCell star) {
        const GridCell cell{anchor.row + star.row, anchor.col + star.col};
        // The bounds test must come first, as a cell off the board has no valid index. A piece
        // without stars fits anywhere.
        return isOnBoard(cell) && !board[cellIndex(cell)];
    });
}

std::optional<GridCell> firstFit(const Occupancy& board, std::span<const GridCell> stars) {
    for (const GridCell anchor : kCellsUpwards) {
        if (fitsAt(board, stars, anchor)) return anchor;
    }
    return std::nullopt;
}

std::vector<Line> linesLacking(const Occupancy& board, int freeCells) {
    std::vector<Line> lines;
    for (const bool isRow : {true, false}) {
        for (int index = 0; index < kBoardSide; ++index) {
            // A cell counts for its row and its column alike, so one star can complete both.
            if (freeCellsOf(board, {isRow, index}) == freeCells) lines.push_back({isRow, index});
        }
    }
    return lines;
}

// `start` must lie on the line. From 2 the order is 2, 1, 3, 0, 4, and then upwards only, once the
// lower side has run out.
std::vector<int> wipeOrder(int start) {
    std::vector<int> order{start};
    for (int distance = 1; distance < kBoardSide; ++distance) {
        if (start - distance >= 0) order.push_back(start - distance);
        if (start + distance < kBoardSide) order.push_back(start + distance);
    }
    return order;
}

}  // namespace union_rules
