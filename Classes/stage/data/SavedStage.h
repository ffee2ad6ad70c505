#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "stage/rules/StageBoard.h"

/// A stage in mid play, as it lies in its file.
struct SavedStage {
    static constexpr std::string_view kFile = "e_save.dat";
    static constexpr std::int32_t kEmptyCell = -1;

    std::int32_t stageIndex = 0;
    std::int32_t score = 0;
    std::int32_t unused = 0;
    stage::Grid<std::int32_t> colors;

    /// Nothing unless the file is whole, names one of `stageCount` stages and holds stars of known colours.
    static std::optional<SavedStage> loadGame(int stageCount);

    stage::Board layout() const;
};

static_assert(sizeof(SavedStage) == 412);
