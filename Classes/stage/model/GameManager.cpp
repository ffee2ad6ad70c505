#include "stage/model/GameManager.h"

#include "app/storage/CryptoFile.h"
#include "classic/hub/MainLayer.h"
#include "stage/model/StageKeys.h"
#include "stage/play/EndlessLayer.h"

namespace {

constexpr float kResetFallDelay = 0.3F;
constexpr float kResumeFallDelay = 0.5F;
constexpr float kResumeRowSpacing = 60;
constexpr int kRescuedRows = 3;
constexpr float kLeaveSeconds = 0.5F;
constexpr int kEmptyCell = -1;

}  // namespace

/// The contents of "e_save.dat".
struct GameManager::SavedGame {
    std::int32_t stageIndex;
    std::int32_t score;
    std::int32_t unused;
    stage::Grid<std::int32_t> colors;
};

void GameManager::setCurLayer(EndlessLayer* layer) {
    layer_ = layer;
    board_ = {};
    propTarget_ = nullptr;
}

void GameManager::startAfresh() {
    score = 0;
    stageOver = false;
    newRowPending_ = false;
    clearCountdown = 0;
    boardChanged = true;
}

void GameManager::resetGame() {
    startAfresh();
    bestScore = 0;
}

void GameManager::resetStage() {
    if (!layer_) return;
    layer_->closeResult();
    layer_->clearSubScore();
    startFallDelay_ = kResetFallDelay;
    startAfresh();
    createBlocks();
    layer_->resetUI();
}

std::optional<GameManager::SavedGame> GameManager::loadGame() const {
    static_assert(sizeof(SavedGame) == 412);
    logInfo("MainLayer::loadGame");
    SavedGame saved{};
    if (!CryptoFile(files::writable("e_save.dat")).readRecord(saved)) return std::nullopt;
    const auto [lowest, highest] = std::ranges::minmax(saved.colors);
    const bool hasStars = lowest >= kEmptyCell && highest > kEmptyCell && highest < kBlockColorCount;
    const bool hasStage = saved.stageIndex >= 0 && saved.stageIndex < stageCount();
    if (!hasStars || !hasStage || saved.score < 0) return std::nullopt;
    return saved;
}

bool GameManager::resumeGame() {
    const std::optional<SavedGame> saved = loadGame();
    if (!saved) return false;
    startAfresh();
    startFallDelay_ = kResumeFallDelay;
    stageIndex = saved->stageIndex;
    score = saved->score;
    bestScore = settings::getInt(stage::kBestScoreKey);
    stage::Board stars;
    for (GridCell cell : stage::kAllCells) {
        const int color = saved->colors[cell];
        if (color != kEmptyCell) stars[cell] = stage::Star{static_cast<BlockColor>(color)};
    }
    dropIn(stars, kResumeRowSpacing);
    return true;
}

void GameManager::rescue() {
    if (!layer_) return;
    clearByRows(kRescuedRows);
    stageOver = false;
    layer_->closeResult();
    MainLayer::showVesko(VESKO::StageMode);
}

void GameManager::ToGameOver() {
    if (!layer_) return;
    settings::setInt(stage::kBestScoreKey, bestScore);
    settings::flush();
    layer_->closeResult();
    leavePlayLayer();
}

void GameManager::leavePlayLayer() {
    MainLayer::hideVesko();
    layer_->unscheduleAll();
    director().popScene(Transition::slideFromLeft(kLeaveSeconds));
    setCurLayer(nullptr);
}

void GameManager::setShowPopup(bool shown) {
    if (!shown && layer_) layer_->showResultLayer(ResultLayer::Kind::Cleared);
}
