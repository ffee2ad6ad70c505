/*
 * Computes the scale of a board and converts between cell indices and points around its middle.
 * Cells are numbered row by row from the top left.
 */
#include "linkstars/rules/BoardLayout.h"

#include <cmath>

namespace {

constexpr float kFullGap = 3;
constexpr float kFullCellSize = 60;

// Five columns give about 0.89 and a board 280 wide; eight give about 0.57 and 289.
constexpr float scaleFor(float cols) {
    return (58 * cols + 5668) / (1180 * cols + 63) * 8 / 9;
}

}  // namespace

BoardLayout::BoardLayout(int rows, int cols)
    : rowCount(rows),
      colCount(cols),
      boardScale(scaleFor(static_cast<float>(cols))),
      gap(kFullGap * boardScale),
      cellSize(kFullCellSize * boardScale) {}

BoardPoint BoardLayout::centreOf(int cell) const {
    const int row = cell / colCount;
    const int col = cell % colCount;
    // On a 5x5 board, cell 7 is row 1, column 2: x is 0 and y is one pitch up.
    return {static_cast<float>(2 * col + 1 - colCount) / 2 * pitch(),
            static_cast<float>(rowCount - 2 * row - 1) / 2 * pitch()};
}

std::optional<int> BoardLayout::cellAt(BoardPoint point) const {
    for (int cell = 0; cell < rowCount * colCount; ++cell) {
        const BoardPoint centre = centreOf(cell);
        if (std::abs(point.x - centre.x) <= cellSize / 2 && std::abs(point.y - centre.y) <= cellSize / 2)
            return cell;
    }
    return std::nullopt;
}
