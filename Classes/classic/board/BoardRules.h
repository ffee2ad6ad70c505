#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/BlockColor.h"
#include "app/FloodFill.h"

inline constexpr int kBoardSide = 10;
inline constexpr int kBoardCells = kBoardSide * kBoardSide;
/// The fewest stars that pop together.
inline constexpr int kSmallestGroup = 2;

/// The colour of each cell's star, at `cellIndex`; an empty cell has none.
using ColorGrid = std::array<std::optional<BlockColor>, kBoardCells>;

constexpr int cellIndex(GridCell cell) {
    return cell.row * kBoardSide + cell.col;
}

constexpr bool isOnBoard(GridCell cell) {
    return cell.row >= 0 && cell.row < kBoardSide && cell.col >= 0 && cell.col < kBoardSide;
}

/// Every cell, from the bottom row up and from the left.
inline constexpr auto kCellsUpwards = [] {
    std::array<GridCell, kBoardCells> cells;
    for (int i = 0; i < kBoardCells; ++i) cells[i] = {i / kBoardSide, i % kBoardSide};
    return cells;
}();

/// Every cell, from the top row down and from the left.
inline constexpr auto kCellsDownwards = [] {
    auto cells = kCellsUpwards;
    for (GridCell& cell : cells) cell.row = kBoardSide - 1 - cell.row;
    return cells;
}();

/// A star's way from one cell to another.
struct StarMove {
    GridCell from;
    GridCell to;

    bool operator==(const StarMove&) const = default;
};

/// The stars of one colour that hang together with the star at `cell`, from the top row down.
std::vector<GridCell> groupAt(const ColorGrid& grid, GridCell cell);
/// Among groups of one size the highest wins, then the leftmost. An empty board has an empty one.
std::vector<GridCell> largestGroup(const ColorGrid& grid);
bool hasPoppableGroup(const ColorGrid& grid);

/// The moves that pack every column down.
std::vector<StarMove> fallingMoves(const ColorGrid& grid);
/// The moves that pack the columns to the left.
std::vector<StarMove> closingMoves(const ColorGrid& grid);
/// A random move for every star, such that the same cells are filled afterwards.
std::vector<StarMove> shufflingMoves(const ColorGrid& grid);

/// How many stars around `cell` share the colour of the star above it, if that is not the cell's own.
int getBlockValue(const ColorGrid& grid, GridCell cell);
/// Where the hammer points first: the star that keeps most of one colour apart.
GridCell hammerSuggestion(const ColorGrid& grid);
/// Where the brush points first: the star with most neighbours of one other colour.
GridCell brushSuggestion(const ColorGrid& grid);

BlockColor randomBlockColor();
/// The colour for `cell` on a board that is dealt in horizontal pairs, in the order of `kCellsDownwards`.
BlockColor pairedColor(const ColorGrid& dealt, GridCell cell);
