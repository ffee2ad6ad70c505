/*
 * Works out the stage mode's rules on a plain board whose row 0 is the bottom. Most functions only
 * read the board and answer with cells or moves; the dealing functions and applyMoves are the ones
 * that write to it. Moves are listed so that each target is already free when its turn comes, so
 * their order must be kept. All chance comes from the dice passed in, so equal dice results give
 * equal boards.
 */
#include "stage/rules/StageBoard.h"

#include <cstdlib>
#include <utility>

namespace stage {
namespace {

// The predicate is asked about occupied cells only, which is why magicCells may read a star's
// colour without a check.
template <class Wanted>
Cells starsWhere(const Board& board, Wanted wanted) {
    Cells cells;
    for (GridCell cell : kAllCells) {
        if (board[cell] && wanted(cell)) cells.push_back(cell);
    }
    return cells;
}

Cells allStars(const Board& board) {
    return starsWhere(board, [](GridCell) { return true; });
}

void dealRow(Board& board, int row, const STAGE_INFO& info, const Dice& dice) {
    for (int col = info.firstColumn(); col <= info.lastColumn(); ++col) {
        board[{row, col}] = Star{static_cast<BlockColor>(dice(info.colourCount()))};
    }
}

void placeStones(Board& board, const STAGE_INFO& info, const Dice& dice) {
    Cells cells = allStars(board);
    // Shuffles the cells: each one swaps with a random place from 0 to i, itself included, so the
    // first ones form a random choice without repeats.
    for (int i = 1; i < std::ssize(cells); ++i) std::swap(cells[i], cells[dice(i + 1)]);
    // At least one star stays free of stone: 3 rows of width 4 take 11 stones at most. A stage
    // without rows or columns gives -1, and the loop below does not run.
    const int stones = std::min(info.stones, info.startRows() * info.width() - 1);
    for (int i = 0; i < stones; ++i) board[cells[i]]->stone = true;
}

}  // namespace

Board dealBoard(const STAGE_INFO& info, const Dice& dice) {
    Board board;
    for (int row = 0; row < info.startRows(); ++row) dealRow(board, row, info, dice);
    placeStones(board, info, dice);
    return board;
}

void dealBottomRow(Board& board, const STAGE_INFO& info, const Dice& dice) {
    // Overwrites whatever is in the row, so the stars have to be raised first.
    dealRow(board, 0, info, dice);
}

Cells groupAt(const Board& board, GridCell cell) {
    if (!board[cell]) return {};
    const BlockColor color = board[cell]->color;
    // A tapped stone gets past the check above; it is this condition that turns it away.
    return floodFill(kStageBoardSide, kStageBoardSide, cell, [&](GridCell other) {
        const std::optional<Star>& star = board[other];
        return star && !star->stone && star->color == color;
    });
}

std::vector<Cells> allGroups(const Board& board) {
    std::vector<Cells> groups;
    Grid<bool> taken;
    for (int row = kStageBoardSide - 1; row >= 0; --row) {
        for (int col = 0; col < kStageBoardSide; ++col) {
            if (taken[{row, col}]) continue;
            Cells group = groupAt(board, {row, col});
            // Marking the whole group keeps its other cells from yielding it again. Stones and
            // empty cells give an empty group and are passed over.
            for (GridCell cell : group) taken[cell] = true;
            if (!group.empty()) groups.push_back(std::move(group));
        }
    }
    return groups;
}

Cells largestGroup(const Board& board) {
    std::vector<Cells> groups = allGroups(board);
    if (groups.empty()) return {};
    // Among equals max_element picks the first. The list is local, so the group can be moved out
    // of it.
    return std::move(*std::ranges::max_element(groups, {}, &Cells::size));
}

Cells bombCells(const Board& board, GridCell target) {
    return starsWhere(board, [target](GridCell cell) {
        return std::abs(cell.row - target.row) <= 1 && std::abs(cell.col - target.col) <= 1;
    });
}

Cells rocketCells(const Board& board, GridCell target) {
    return starsWhere(board, [target](GridCell cell) { return cell.col == target.col; });
}

Cells magicCells(const Board& board, GridCell target) {
    if (!board[target]) return {};
    // Only the colour is compared, so stones of that colour are taken too, unlike in a tapped
    // group.
    return starsWhere(board, [&](GridCell cell) { return board[cell]->color == board[target]->color; });
}

Cells highestRows(const Board& board, int count) {
    // With a height of 7 and a count of 3 this is row 4, so rows 4 to 6 match. A count above the
    // height makes it negative, and every star matches.
    const int lowest = boardHeight(board) - count;
    return starsWhere(board, [lowest](GridCell cell) { return cell.row >= lowest; });
}

int boardHeight(const Board& board) {
    int height = 0;
    for (GridCell cell : kAllCells) {
        // The last star found sets the result, which relies on kAllCells going up row by row.
        if (board[cell]) height = cell.row + 1;
    }
    return height;
}

Moves fallMoves(const Board& board) {
    Moves moves;
    for (int col = 0; col < kStageBoardSide; ++col) {
        // The lowest row not yet filled in this column. Stars in rows 0, 2 and 5 give the moves 2
        // to 1 and 5 to 2.
        int floor = 0;
        for (int row = 0; row < kStageBoardSide; ++row) {
            if (!board[{row, col}]) continue;
            if (row != floor) moves.push_back({{row, col}, {floor, col}});
            ++floor;
        }
    }
    return moves;
}

Moves slideMoves(const Board& board, const STAGE_INFO& info) {
    Moves moves;
    if (!info.moveLeft) return moves;
    for (int row = 0; row < kStageBoardSide; ++row) {
        bool gapToTheLeft = false;
        for (int col = info.firstColumn(); col <= info.lastColumn(); ++col) {
            if (!board[{row, col}]) {
                gapToTheLeft = true;
            } else if (gapToTheLeft) {
                // Going from left to right, the neighbour has either been empty or just moved
                // away. With columns 3, 5 and 6 filled, 5 goes to 4 and then 6 to 5. A wider gap
                // closes by one column per call.
                moves.push_back({{row, col}, {row, col - 1}});
            }
        }
    }
    return moves;
}

std::optional<Moves> riseMoves(const Board& board, const STAGE_INFO& info) {
    // With a limit of 8, a board 7 high may still rise, but one 8 high may not. An empty list is a
    // different answer: the board has no stars, yet may rise.
    if (boardHeight(board) >= info.heightLimit()) return std::nullopt;
    Moves moves;
    for (GridCell cell : allStars(board)) moves.push_back({cell, {cell.row + 1, cell.col}});
    // The upper stars have to move first, or each would land on the one above it.
    std::ranges::reverse(moves);
    return moves;
}

void applyMoves(Board& board, const Moves& moves) {
    for (const auto& [from, to] : moves) board[to] = std::exchange(board[from], std::nullopt);
}

int dangerLevel(const Board& board, const STAGE_INFO& info, int col) {
    const auto stars = std::ssize(rocketCells(board, {0, col}));
    // Counts stars, not their height, so gaps do not matter. With a limit of 10, 8 stars give 2, 5
    // to 7 give 1 and fewer give 0.
    if (stars + 2 >= info.heightLimit()) return 2;
    return stars >= info.heightLimit() / 2 ? 1 : 0;
}

}  // namespace stage
