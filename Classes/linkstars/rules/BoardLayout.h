#pragma once

#include <optional>

/// A point measured from the middle of the board, y up.
struct BoardPoint {
    float x = 0;
    float y = 0;
};

/// Where the cells of a board lie. Every size of board takes about the same room.
struct BoardLayout {
    BoardLayout(int rows, int cols);

    int rowCount;
    int colCount;
    /// The scale of every picture on the board.
    float boardScale;
    float gap;
    float cellSize;

    /// From the middle of one cell to the middle of the next.
    float pitch() const { return cellSize + gap; }
    float halfWidth() const { return static_cast<float>(colCount) / 2 * pitch(); }
    float halfHeight() const { return static_cast<float>(rowCount) / 2 * pitch(); }

    BoardPoint centreOf(int cell) const;

    /// Nothing for a point in a gap or off the board.
    std::optional<int> cellAt(BoardPoint point) const;

    /// -1 or 1 once an offset from the middle of a cell is past the middle of the gap, else 0.
    int sideOf(float offset) const { return (offset > pitch() / 2) - (offset < -pitch() / 2); }
};
