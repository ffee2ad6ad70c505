#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/FloodFill.h"
#include "puzzle/rules/BlockTypes.h"

inline constexpr int kPuzzleSide = 10;

/// Every cell of a puzzle in board order: the rows from the bottom up, each from left to right.
inline constexpr auto kPuzzleCells = [] {
    std::array<GridCell, kPuzzleSide * kPuzzleSide> cells;
    for (int index = 0; GridCell & cell : cells) {
        cell = {index / kPuzzleSide, index % kPuzzleSide};
        ++index;
    }
    return cells;
}();

/// One value for each cell of a puzzle.
template <class Value>
class PuzzleGrid {
public:
    explicit PuzzleGrid(const Value& everywhere = {}) { values_.fill(everywhere); }

    Value& operator[](GridCell cell) { return values_[cell.row * kPuzzleSide + cell.col]; }
    const Value& operator[](GridCell cell) const { return values_[cell.row * kPuzzleSide + cell.col]; }

    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    auto operator<=>(const PuzzleGrid&) const = default;

private:
    std::array<Value, kPuzzleSide * kPuzzleSide> values_;
};

/// What stands on a puzzle's board: a stage as it is stored, or a snapshot taken for the undo.
class PStageData : public PuzzleGrid<PStarType> {
public:
    PStageData() : PuzzleGrid(PStarType::Empty) {}

    /// Reads a stage file of the assets; the board is empty if there is none.
    explicit PStageData(const std::string& path);

    /// Fills the board from the top with lines of comma-separated types. Whatever the text does not cover,
    /// or gives an unknown type, stays empty. `echo` is shown each line that is used.
    static PStageData parse(std::string_view text, void (*echo)(std::string_view line) = nullptr);

    /// The ten rows, the top one first, each ended by a newline.
    std::string toText(char separator) const;

    /// Writes the board to the log.
    void showData() const;
};

/// Where a stage's file lies among the assets. Stages count from 1.
std::string puzzleFileOf(int stage);
