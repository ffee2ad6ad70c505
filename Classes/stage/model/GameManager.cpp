/*
 * Runs a visit to the stage mode from the attached play layer to its departure. setCurLayer comes
 * first, then a stage is either dealt by resetStage or restored by resumeGame, and leavePlayLayer
 * detaches the layer again. Most entry points do nothing without a layer.
 */
#include "stage/model/GameManager.h"

#include "classic/hub/MainLayer.h"
#include "stage/data/SavedStage.h"
#include "stage/model/StageKeys.h"
#include "stage/play/EndlessLayer.h"

namespace {

constexpr float kResetFallDelay = 0.3F;
constexpr float kResumeFallDelay = 0.5F;
constexpr float kResumeRowSpacing = 60;
constexpr int kRescuedRows = 3;
constexpr float kLeaveSeconds = 0.5F;

}  // namespace

void GameManager::setCurLayer(EndlessLayer* layer) {
    layer_ = layer;
    // This drops the pointers without removing nodes, since the layer owns the stars and may be
    // going away.
    board_ = {};
    propTarget_ = nullptr;
}

void GameManager::startAfresh() {
    // The best score of the visit is left alone, so a new stage keeps it; resetGame clears it as
    // well.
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
    // Must be set before createBlocks, because dropIn passes the delay to each star.
    startFallDelay_ = kResetFallDelay;
    startAfresh();
    createBlocks();
    layer_->resetUI();
}

bool GameManager::resumeGame() {
    const std::optional<SavedStage> saved = SavedStage::loadGame(stageCount());
    if (!saved) return false;
    startAfresh();
    startFallDelay_ = kResumeFallDelay;
    // loadGame has checked this index against the stage count.
    stageIndex = saved->stageIndex;
    score = saved->score;
    bestScore = settings::getCount(stage::kBestScoreKey, settings::kLargestCount);
    dropIn(saved->layout(), kResumeRowSpacing);
    return true;
}

void GameManager::rescue() {
    if (!layer_) return;
    clearByRows(kRescuedRows);
    // With the flag down, checkBlanks lets the remaining stars fall once the popping ones are
    // gone.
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
    // Comes last, since the lines above still need the layer. Callers must make sure that there is
    // one.
    setCurLayer(nullptr);
}

void GameManager::setShowPopup(bool shown) {
    if (!shown && layer_) layer_->showResultLayer(ResultLayer::Kind::Cleared);
}
