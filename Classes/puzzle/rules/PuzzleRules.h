#pragma once

#include <vector>

#include "puzzle/rules/PStageData.h"

inline constexpr int kPuzzleCount = 100;

/// Every fifth stage is harder than those beside it.
constexpr bool isHardPuzzle(int stage) {
    return stage % 5 == 0;
}

enum class PGameResult { Open, Win, Fail };

/// A block's way from one cell to another.
struct BlockSlide {
    GridCell from;
    GridCell to;
};

/// The cell and all that are joined to it by blocks of its type.
std::vector<GridCell> groupAt(const PStageData& board, GridCell cell);

/// The occupied cells that the rocket in `rocket` flies over, its own among them.
std::vector<GridCell> rocketLine(const PStageData& board, GridCell rocket);

/// Whether a tap there changes the board: on a rocket, or on a star beside another of its colour.
bool isPlayable(const PStageData& board, GridCell cell);

/// Lets the blocks fall onto what is below them. The slides can be made one by one in the order given.
std::vector<BlockSlide> dropBlocks(PStageData& board);

/// Closes the empty columns of a board whose blocks have fallen, towards the left.
std::vector<BlockSlide> closeColumns(PStageData& board);

/// Won when no coloured block is left, lost when nothing can be tapped.
PGameResult verdictOf(const PStageData& board);
