/*
 * Works out what a move does to a board, without drawing anything. `groupAt` and `rocketLine` name
 * the cells concerned but leave the board as it is, so clearing them is up to the caller.
 * `dropBlocks` and then `closeColumns` change the board and list the slides in the order made.
 * `verdictOf` judges the board that results.
 */
#include "puzzle/rules/PuzzleRules.h"

#include <algorithm>
#include <utility>

namespace {

void slide(PStageData& board, BlockSlide way, std::vector<BlockSlide>& made) {
    board[way.to] = std::exchange(board[way.from], PStarType::Empty);
    made.push_back(way);
}

/// Once the blocks have fallen, the bottom cell tells.
bool isAllBlank(const PStageData& board, int col) {
    return !isBlock(board[{0, col}]);
}

void MoveColumnTo(PStageData& board, int from, int to, std::vector<BlockSlide>& made) {
    for (int row = 0; row < kPuzzleSide && isBlock(board[{row, from}]); ++row) {
        slide(board, {{row, from}, {row, to}}, made);
    }
}

}  // namespace

std::vector<GridCell> groupAt(const PStageData& board, GridCell cell) {
    return floodFill(kPuzzleSide, kPuzzleSide, cell,
                     [&](GridCell other) { return isSameType(board[other], board[cell]); });
}

std::vector<GridCell> rocketLine(const PStageData& board, GridCell rocket) {
    const bool alongRow = board[rocket] == PStarType::RowRocket;
    std::vector<GridCell> line;
    for (int step = 0; step < kPuzzleSide; ++step) {
        const GridCell cell = alongRow ? GridCell{rocket.row, step} : GridCell{step, rocket.col};
        if (isBlock(board[cell])) line.push_back(cell);
    }
    return line;
}

bool isPlayable(const PStageData& board, GridCell cell) {
    const PStarType type = board[cell];
    if (!isColoured(type)) return isRocket(type);
    const auto matches = [&](int row, int col) {
        return row >= 0 && row < kPuzzleSide && col >= 0 && col < kPuzzleSide &&
               isSameType(board[{row, col}], type);
    };
    const auto [row, col] = cell;
    return matches(row + 1, col) || matches(row - 1, col) || matches(row, col + 1) || matches(row, col - 1);
}

std::vector<BlockSlide> dropBlocks(PStageData& board) {
    std::vector<BlockSlide> slides;
    // Counts the blocks met so far in each column, which is also the row where the next one comes
    // to rest. This needs the lower cells of a column to be visited first: blocks in rows 0, 2 and
    // 5 end in rows 0, 1 and 2, with two slides.
    std::array<int, kPuzzleSide> heights{};
    for (const GridCell cell : kPuzzleCells) {
        if (!isBlock(board[cell])) continue;
        const int rest = heights[cell.col]++;
        if (rest < cell.row) slide(board, {cell, {rest, cell.col}}, slides);
    }
    return slides;
}

std::vector<BlockSlide> closeColumns(PStageData& board) {
    std::vector<BlockSlide> slides;
    // `target` is the leftmost column not yet filled: with columns 0, 2 and 3 occupied, 2 moves to
    // 1 and 3 to 2.
    for (int col = 0, target = 0; col < kPuzzleSide; ++col) {
        if (isAllBlank(board, col)) continue;
        if (target < col) MoveColumnTo(board, col, target, slides);
        ++target;
    }
    return slides;
}

PGameResult verdictOf(const PStageData& board) {
    // Asked first, so a board with nothing but rockets left is won, although they could still be
    // tapped.
    if (std::ranges::none_of(board, isColoured)) return PGameResult::Win;
    const auto playable = [&](GridCell cell) { return isPlayable(board, cell); };
    return std::ranges::any_of(kPuzzleCells, playable) ? PGameResult::Open : PGameResult::Fail;
}
