/*
 * Advances the board each frame. Stars move or pop first; once all are at rest, checkBlanks lets
 * them fall, slides columns together, tests for a clear and at last brings a waiting row. Each
 * stage of this waits until the moves of the one before have ended, so settling takes many frames.
 * A clear or a row without room sets stageOver, which stops the cycle.
 */
#include "app/CappedSum.h"
#include "app/ScreenFit.h"
#include "app/SoundManager.h"
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"

namespace {

constexpr int kFramesBetweenLandings = 3;
constexpr float kFallDelay = 0.16F;
/// The old stars wait for the new row, which comes from far below, to push them.
constexpr float kRiseDelay = 0.45F;
constexpr float kNewRowDepth = 200;

constexpr float kFirstClearedRowDelay = 0.5F;
constexpr float kClearedRowInterval = 0.6F;
constexpr float kClearCheerDelay = 0.2F;
constexpr float kRescuedRowInterval = 0.12F;

constexpr float popPitch(int popIndex) {
    // Place 1 gives a pitch of 0.9 and place 3 gives 1.2.
    return (popIndex - 1) * 0.15F + 0.9F;
}

}  // namespace

void GameManager::update(float seconds) {
    clearCountdown = std::max(clearCountdown - seconds, 0.0F);
    updateBlocks(seconds);
    checkBlanks();
}

void GameManager::updateBlocks(float seconds) {
    ++frame_;
    bool popped = false;
    bool selectionMoved = false;
    // A copy of the pointers, as pop takes stars off the board during the loop.
    for (EBlock* star : allStars()) {
        if (star->isMoving()) {
            selectionMoved |= star->isSelected();
            if (star->move(seconds)) playLandingSound();
        } else if (star->isPopping() && star->waitToPop(seconds)) {
            // One sound a frame, however many stars pop, with the pitch of the first one found.
            if (!std::exchange(popped, true)) playSound(Sound::Pop, popPitch(star->popIndex));
            pop(*star);
        }
    }
    if (selectionMoved) hideOutlines();
}

void GameManager::playLandingSound() {
    // After a sound in frame 10, landings in frames 11 and 12 are silent and frame 13 may sound
    // again.
    if (frame_ - lastLandingFrame_ < kFramesBetweenLandings) return;
    lastLandingFrame_ = frame_;
    playSound(Sound::Landing);
}

void GameManager::pop(EBlock& star) {
    score = cappedSum(score, star.scoreValue);
    bestScore = std::max(bestScore, score);
    // Stars popped by a clear or a rescue carry no points and get no tag.
    if (star.scoreValue > 0) layer_->addSubScore(star.createSubScoreTo(fromTop(160, 411)));
    layer_->createBlockParticlesAt(star.getPosition(), star.color);
    // Last use of the star, which may be gone afterwards.
    removeBlock(star);
    boardChanged = true;
}

void GameManager::checkBlanks() {
    if (stageOver || !isBlocksNormal()) return;
    moveBlocks(stage::fallMoves(layout()), kFallDelay, false);
    fillEmptyColumns();
    // If stars have just begun to fall or slide, the clear and the new row wait for a later frame.
    if (!isBlocksNormal() || checkAddStage()) return;
    if (newRowPending_) addBlocksRow();
}

void GameManager::fillEmptyColumns() {
    if (isBlocksNormal()) moveBlocks(stage::slideMoves(layout(), stageInfo()), 0, false);
}

bool GameManager::checkAddStage() {
    if (score < getClearScore()) return false;
    stageOver = true;
    stageCleared = true;
    const int topRow = stage::boardHeight(layout()) - 1;
    // With a top row of 4 the countdown is 0.5 + 4 * 0.6 = 2.9 seconds. Row 4 then pops after 0.5
    // and row 0 after 2.9, so the board clears from the top down.
    if (topRow >= 0) clearCountdown = kFirstClearedRowDelay + topRow * kClearedRowInterval;
    for (EBlock* star : allStars()) {
        star->startPopping(star->cell.row, clearCountdown - star->cell.row * kClearedRowInterval, 0);
    }
    layer_->clearDeadLine();
    // Needs the index of the stage just played, so it comes before the increment. getCurStageStars
    // and saveGame expect the index after it.
    recordScore();
    ++stageIndex;
    layer_->showResultLayer(ResultLayer::Kind::Cleared);
    saveGame();
    layer_->doCheers(0, kClearCheerDelay, true);
    return true;
}

void GameManager::addBlocksRow() {
    newRowPending_ = false;
    const std::optional<stage::Moves> rise = stage::riseMoves(layout(), stageInfo());
    // No moves at all means that there is no room to rise, and the stage is lost.
    if (!rise) {
        stageOver = true;
        stageCleared = false;
        return;
    }
    // The old stars must leave the bottom row before the new ones are written into its cells.
    moveBlocks(*rise, kRiseDelay, true);
    stage::Board newRow;
    stage::dealBottomRow(newRow, dealingRules(), roll);
    for (GridCell cell : stage::kAllCells) {
        // The negative height starts the star 200 below its cell, and it sets off at once.
        if (newRow[cell]) createBlockAtRow(cell, *newRow[cell], -kNewRowDepth, 0);
    }
    boardChanged = true;
}

void GameManager::clearByRows(int count) {
    stage::Board left = layout();
    for (EBlock* star : starsAt(stage::highestRows(left, count))) {
        star->startPopping(star->cell.row, star->cell.row * kRescuedRowInterval, 0);
        // Popping stars stay in the grid until they are due, so this copy shows the board as it
        // will be without them.
        left[star->cell].reset();
    }
    // Only a pop brings a row, so a board with nothing to tap would be stuck for good.
    if (stage::largestGroup(left).empty()) newRowPending_ = true;
}
