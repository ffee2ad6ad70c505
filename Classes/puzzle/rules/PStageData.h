#pragma once

#include <string>
#include <string_view>

#include "app/SquareGrid.h"
#include "puzzle/rules/BlockTypes.h"

inline constexpr int kPuzzleSide = 10;
inline constexpr auto kPuzzleCells = kCellsOfSquare<kPuzzleSide>;

template <class Value>
using PuzzleGrid = SquareGrid<Value, kPuzzleSide>;

/// What stands on a puzzle's board: a stage as it is stored, or a snapshot taken for the undo.
class PStageData : public PuzzleGrid<PStarType> {
public:
    PStageData() : SquareGrid(PStarType::Empty) {}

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
