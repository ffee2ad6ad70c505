#pragma once

#include <array>

#include "app/FloodFill.h"

/// Every cell of a square board in board order: the rows from the bottom up, each from left to right.
template <int Side>
inline constexpr auto kCellsOfSquare = [] {
    std::array<GridCell, Side * Side> cells;
    for (int index = 0; index < Side * Side; ++index) cells[index] = {index / Side, index % Side};
    return cells;
}();

/// One value for each cell of a square board, kept in board order.
template <class Value, int Side>
class SquareGrid {
public:
    SquareGrid() = default;
    explicit SquareGrid(const Value& everywhere) { values_.fill(everywhere); }

    Value& operator[](GridCell cell) { return values_[cell.row * Side + cell.col]; }
    const Value& operator[](GridCell cell) const { return values_[cell.row * Side + cell.col]; }

    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    // The checker takes the defaulted comparison's own zero for a null pointer.
    auto operator<=>(const SquareGrid&) const = default;  // NOLINT(modernize-use-nullptr)

private:
    std::array<Value, Side * Side> values_{};
};
