// Between the running classic game and its save slot.

#include "app/CappedSum.h"
#include "app/ads/AdvManager.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "classic/saves/ClassicsFile.h"
#include "classic/saves/ClassicsManager.h"
#include "events/model/ActiveCenterFile.h"

namespace {

/// Saves a group that is still popping as gone, with all its points: what is left of it would be worth less.
void finishPopping(const std::vector<Block*>& stars, ClassicsData& slot) {
    for (const Block* star : stars) {
        if (star->state != BlockState::Popping) continue;
        slot.score = cappedSum(slot.score, star->subScore);
        slot.cells[cellIndex(star->cell())].reset();
    }
}

}  // namespace

void MainLayer::saveGame() {
    AdvManager::getInstance()->saveData();
    ActiveCenterFile::saveData();
    const StateId state = getCurStateId();
    if (state != StateId::Stage && state != StateId::Play && state != StateId::Result) return;

    recordGame(*currentSlot);
    raiseBestScore(currentSlot->score);
    ClassicsManager::getInstance().saveGame(*currentSlot);
    if (!currentSlot->inProgress) removeSavedGame();
    settings::setBool("isFromCustomStage", isFromCustomStage());
    settings::setBool(ClassicsManager::kRevivedKey, revivedThisStage && state != StateId::Result);
    settings::flush();
}

/// Only a game in play is saved with its board. The result is saved as if it had run its course: the game
/// goes on with the next stage's intro, or it is over.
void MainLayer::recordGame(ClassicsData& slot) {
    const bool inPlay = getCurStateId() == StateId::Play;
    const bool inResult = getCurStateId() == StateId::Result;
    slot.score = inResult ? resultFinalScore : score;
    slot.inProgress = !inResult || (resultFinalScore >= getClearScore() && hasNextStage());
    slot.stage = inResult && slot.inProgress ? stageIndex + 1 : stageIndex;
    slot.state = inPlay ? ResumePoint::Play : ResumePoint::StageIntro;
    slot.cells = inPlay ? boardColors() : ColorGrid{};
    if (inPlay) finishPopping(stars(), slot);
    slot.hammerIndex = hammerUseCount;
    slot.shuffleIndex = shuffleUseCount;
    slot.selectColorIndex = brushUseCount;
    slot.fillColorIndex = fillUseCount;
}

void MainLayer::removeSavedGame() {
    if (inEventSubMode()) timeLeft = kEventSeconds;
    ClassicsFile::emptyOldSave(static_cast<int>(eventSubMode));
}

void MainLayer::loadGame(ClassicsData& slot, const ClassicsScore& curve) {
    logInfo("MainLayer::loadGame");
    currentSlot = &slot;
    scoreCurve = &curve;
    if (!keepBoardOnce) return;

    stageIndex = slot.stage;
    shownScore = score = slot.score;
    hammerUseCount = slot.hammerIndex;
    shuffleUseCount = slot.shuffleIndex;
    brushUseCount = slot.selectColorIndex;
    fillUseCount = slot.fillColorIndex;
    const bool inPlay = slot.state == ResumePoint::Play;
    if (inPlay) restoreBoard(slot.cells);
    initStageLabels();
    // An intro clears the mark of a revive, but one that followed a revive still does when it is resumed.
    const bool revived = revivedThisStage;
    revivedJustNow = revived && !inPlay;
    changeState(inPlay ? StateId::Play : StateId::Stage);
    setRevivedStage(revived);
    logInfo("MainLayer::resumeGame state:{}", static_cast<int>(slot.state));
}

/// A board saved in mid-pop has holes, and may have no group left, so it is settled and tested like any
/// other.
void MainLayer::restoreBoard(const ColorGrid& cells) {
    for (const GridCell cell : kCellsDownwards) {
        if (const auto color = cells[cellIndex(cell)]) createBlockAtRow(cell.row, cell.col, *color);
    }
    isBoardBusy = true;
    checkBlanks(false);
}

int MainLayer::getCurrentSaveScore() {
    const ClassicsData& slot = ClassicsManager::getInstance().slots.front();
    return slot.inProgress ? slot.score : 0;
}

int MainLayer::getCurrentSaveStage() {
    const ClassicsData& slot = ClassicsManager::getInstance().slots.front();
    return slot.inProgress ? slot.stage : 0;
}

void MainLayer::saveHiScore(int best) {
    ClassicsFile::saveOldBestScore(best);
}
