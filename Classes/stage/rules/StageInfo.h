#pragma once

#include <algorithm>

#include "app/BlockColor.h"

/// The stage board has this many rows and columns; a stage may use fewer.
inline constexpr int kStageBoardSide = 10;
inline constexpr int kStarsPerStage = 3;

/// One row of the stage table, as it stands in the file.
struct STAGE_INFO {
    int rows = 0;
    int cols = 0;
    /// No star may rise into this row.
    int endRow = 0;
    int target = 0;
    int colours = 0;
    int stones = 0;
    int twoStarScore = 0;
    int threeStarScore = 0;
    bool moveLeft = false;

    constexpr int startRows() const { return std::clamp(rows, 0, kStageBoardSide); }
    constexpr int width() const { return std::clamp(cols, 0, kStageBoardSide); }
    constexpr int heightLimit() const { return std::clamp(endRow, 0, kStageBoardSide); }
    constexpr int colourCount() const { return std::clamp(colours, 1, kBlockColorCount); }

    /// The columns are centred on the board, so an odd width uses one column more.
    constexpr int firstColumn() const { return (kStageBoardSide - width()) / 2; }
    constexpr int lastColumn() const { return kStageBoardSide - 1 - firstColumn(); }

    constexpr int starsFor(int score) const {
        if (score >= threeStarScore) return 3;
        if (score >= twoStarScore) return 2;
        return score >= target ? 1 : 0;
    }
};

/// One row of the star-gift table.
struct STAGEPOINT_INFO {
    int starsNeeded = 0;
    int propId = 0;
    int count = 0;
};
