/*
 * Works out groups, moves, suggestions and dealt colours from a plain grid of colours, without
 * touching a star on the screen. The moves are only lists of cells; MainLayer::moveBlocks carries
 * such a list out on the real stars. Row 0 is the bottom, and several results depend on the order
 * in which the cells are walked. Shuffling and dealing draw on lrand48, so only they vary for the
 * same grid.
 */
#include "classic/board/BoardRules.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kTopRow = kBoardSide - 1;

std::optional<BlockColor> colorAt(const ColorGrid& grid, GridCell cell) {
    // A cell off the board reads as empty, so callers may ask about neighbours beyond the edge
    // without checking first.
    return isOnBoard(cell) ? grid[cellIndex(cell)] : std::nullopt;
}

BlockColor nextColor(BlockColor color) {
    return static_cast<BlockColor>((static_cast<int>(color) + 1) % kBlockColorCount);
}

/// The neighbours that have `color`; the cell's own colour counts for nothing.
int foreignNeighbours(const ColorGrid& grid, GridCell cell, BlockColor color) {
    if (colorAt(grid, cell) == color) return 0;
    const auto [row, col] = cell;
    const std::array<GridCell, 4> neighbours{
        {{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}}};
    return std::ranges::count_if(neighbours, [&](GridCell other) { return colorAt(grid, other) == color; });
}

// Tries every colour the star could be painted in and keeps the best count of matching neighbours,
// from 0 to 4.
int brushValue(const ColorGrid& grid, GridCell cell) {
    int most = 0;
    for (int color = 0; color < kBlockColorCount; ++color) {
        most = std::max(most, foreignNeighbours(grid, cell, static_cast<BlockColor>(color)));
    }
    return most;
}

/// The lowest, then leftmost, star of the highest value below the top row; failing that, the corner.
GridCell mostValuable(const ColorGrid& grid, int (*valueOf)(const ColorGrid&, GridCell)) {
    GridCell best;
    int bestValue = 0;
    for (const GridCell cell : kCellsUpwards) {
        if (cell.row == kTopRow || !colorAt(grid, cell)) continue;
        // Only a higher value replaces the best, so the first cell met wins a tie. A value of 0 is
        // never chosen.
        if (const int value = valueOf(grid, cell); value > bestValue) {
            best = cell;
            bestValue = value;
        }
    }
    return best;
}

}  // namespace

std::vector<GridCell> groupAt(const ColorGrid& grid, GridCell cell) {
    const auto color = colorAt(grid, cell);
    if (!color) return {};
    auto group = floodFill(kBoardSide, kBoardSide, cell,
                           [&](GridCell other) { return colorAt(grid, other) == color; });
    // The negated row puts high rows first: (0,1), (1,2), (1,0) become (1,0), (1,2), (0,1).
    std::ranges::sort(group, {}, [](GridCell member) { return std::pair{-member.row, member.col}; });
    return group;
}

std::vector<GridCell> largestGroup(const ColorGrid& grid) {
    ColorGrid unmeasured = grid;
    std::vector<GridCell> largest;
    for (const GridCell cell : kCellsDownwards) {
        auto group = groupAt(unmeasured, cell);
        // A measured group is wiped from the copy, so its other stars yield empty groups and no
        // group is measured twice.
        for (const GridCell member : group) unmeasured[cellIndex(member)].reset();
        if (group.size() > largest.size()) largest = std::move(group);
    }
    return largest;
}

bool hasPoppableGroup(const ColorGrid& grid) {
    return std::ssize(largestGroup(grid)) >= kSmallestGroup;
}

std::vector<StarMove> fallingMoves(const ColorGrid& grid) {
    std::vector<StarMove> moves;
    std::array<int, kBoardSide> heights{};
    for (const GridCell cell : kCellsUpwards) {
        if (!colorAt(grid, cell)) continue;
        // The count of stars met so far in the column is also its lowest free row, which holds
        // only because the walk goes upwards. Stars in rows 0, 2 and 5 give the moves 2 to 1 and 5
        // to 2.
        const GridCell lowestFree{heights[cell.col]++, cell.col};
        if (lowestFree != cell) moves.push_back({cell, lowestFree});
    }
    return moves;
}

std::vector<StarMove> closingMoves(const ColorGrid& grid) {
    std::vector<StarMove> moves;
    int firstFree = 0;
    for (int col = 0; col < kBoardSide; ++col) {
        bool holdsStar = false;
        for (int row = 0; row < kBoardSide; ++row) {
            if (!colorAt(grid, {row, col})) continue;
            holdsStar = true;
            // Stars keep their rows, so gaps within a column remain. With columns 0, 1 and 3
            // filled, firstFree is 2 when column 3 is reached, and its stars move there.
            if (col != firstFree) moves.push_back({{row, col}, {row, firstFree}});
        }
        if (holdsStar) ++firstFree;
    }
    return moves;
}

std::vector<StarMove> shufflingMoves(const ColorGrid& grid) {
    std::vector<GridCell> filled;
    std::ranges::copy_if(kCellsUpwards, std::back_inserter(filled),
                         [&](GridCell cell) { return colorAt(grid, cell).has_value(); });
    auto places = filled;
    // Each place is swapped with one at or before it, itself included, so a star may be given its
    // own cell. Such a move stays in the list, unlike in the other two move lists.
    for (std::size_t k = 1; k < places.size(); ++k) std::swap(places[k], places[lrand48() % (k + 1)]);

    std::vector<StarMove> moves;
    for (const GridCell cell : filled) {
        moves.push_back({cell, places.back()});
        places.pop_back();
    }
    return moves;
}

int getBlockValue(const ColorGrid& grid, GridCell cell) {
    // This is the star that would drop into the cell if the cell's star went. It is itself among
    // the neighbours counted, so a different colour above gives at least 1; one more match to the
    // left makes 2.
    const auto above = colorAt(grid, {cell.row + 1, cell.col});
    return above ? foreignNeighbours(grid, cell, *above) : 0;
}

GridCell hammerSuggestion(const ColorGrid& grid) {
    return mostValuable(grid, getBlockValue);
}

GridCell brushSuggestion(const ColorGrid& grid) {
    return mostValuable(grid, brushValue);
}

BlockColor randomBlockColor() {
    return static_cast<BlockColor>(lrand48() % kBlockColorCount);
}

BlockColor pairedColor(const ColorGrid& dealt, GridCell cell) {
    const auto [row, col] = cell;
    // The first column looks back to the end of the row above. For the top left cell that is off
    // the board, so Red stands in and the first pair is never red.
    const GridCell lastDealt = col > 0 ? GridCell{row, col - 1} : GridCell{row + 1, kBoardSide - 1};
    const BlockColor previous = colorAt(dealt, lastDealt).value_or(BlockColor::Red);
    // Odd columns repeat the star to their left, which makes the pairs 0-1, 2-3 and so on.
    if (col % 2 == 1) return previous;

    BlockColor color = randomBlockColor();
    if (color == previous) color = nextColor(color);
    if (color == colorAt(dealt, {row + 1, col})) color = nextColor(color);
    return color;
}
