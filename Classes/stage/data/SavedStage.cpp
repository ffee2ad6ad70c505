/*
 * Restores a stage left in mid play: loadGame reads the record and rejects impossible values, and
 * layout turns its colours into a board.
 */
#include "stage/data/SavedStage.h"

#include "app/Prelude.h"
#include "app/storage/CryptoFile.h"

std::optional<SavedStage> SavedStage::loadGame(int stageCount) {
    logInfo("MainLayer::loadGame");
    SavedStage saved;
    if (!CryptoFile(files::writable(kFile)).readRecord(saved)) return std::nullopt;
    // With empty cells at -1, a lowest of -1 passes but a highest of -1 means a board without
    // stars and fails.
    const auto [lowest, highest] = std::ranges::minmax(saved.colors);
    const bool hasStars = lowest >= kEmptyCell && highest > kEmptyCell && highest < kBlockColorCount;
    const bool hasStage = saved.stageIndex >= 0 && saved.stageIndex < stageCount;
    if (!hasStars || !hasStage || saved.score < 0) return std::nullopt;
    return saved;
}

stage::Board SavedStage::layout() const {
    stage::Board stars;
    for (GridCell cell : stage::kAllCells) {
        // The cast relies on loadGame having checked the range of the colours.
        if (colors[cell] != kEmptyCell) stars[cell] = stage::Star{static_cast<BlockColor>(colors[cell])};
    }
    return stars;
}
