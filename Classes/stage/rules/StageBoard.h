#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/SquareGrid.h"
#include "stage/rules/StageInfo.h"

/// The rules of the stage mode on plain values. The game shows them and the stage generator plays by them.
namespace stage {

struct Star {
    BlockColor color = BlockColor::Red;
    /// A stone keeps its colour, but joins no group.
    bool stone = false;
};

template <class Value>
using Grid = SquareGrid<Value, kStageBoardSide>;

using Board = Grid<std::optional<Star>>;
using Cells = std::vector<GridCell>;

inline constexpr auto kAllCells = kCellsOfSquare<kStageBoardSide>;

struct Move {
    GridCell from;
    GridCell to;
};

/// Carried out in order, no move lands on an occupied cell.
using Moves = std::vector<Move>;

/// Answers a random number from 0 to `count - 1`.
using Dice = std::function<int(int count)>;

Board dealBoard(const STAGE_INFO& info, const Dice& dice);

/// Fills the stage's columns of the bottom row with new stars.
void dealBottomRow(Board& board, const STAGE_INFO& info, const Dice& dice);

/// The stars that a tap pops: one alone counts, a stone or an empty cell gives none.
Cells groupAt(const Board& board, GridCell cell);

/// Every group once, ordered by its first star from the top row down and from the left.
std::vector<Cells> allGroups(const Board& board);

/// The first of the largest groups; empty when there is nothing to tap.
Cells largestGroup(const Board& board);

Cells bombCells(const Board& board, GridCell target);
Cells rocketCells(const Board& board, GridCell target);
Cells magicCells(const Board& board, GridCell target);

/// The stars of the `count` rows from the highest occupied one down.
Cells highestRows(const Board& board, int count);

/// The highest occupied row and those under it.
int boardHeight(const Board& board);

Moves fallMoves(const Board& board);

/// One step to the left for every star with room; none unless the stage slides.
Moves slideMoves(const Board& board, const STAGE_INFO& info);

/// Every star one row up, or nothing when that would cross the height limit and so lose the stage.
std::optional<Moves> riseMoves(const Board& board, const STAGE_INFO& info);

void applyMoves(Board& board, const Moves& moves);

/// 0 for a low column, 1 from half the height limit, 2 within two stars of it.
int dangerLevel(const Board& board, const STAGE_INFO& info, int col);
inline constexpr int kDangerLevels = 3;

}  // namespace stage
