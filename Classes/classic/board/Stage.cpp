// The course of a classic game: its start, each stage's start, the target and the bonus.

#include "classic/board/BoardTags.h"
#include "classic/board/ClassicsScore.h"
#include "classic/board/Scoring.h"
#include "classic/hub/MainLayer.h"
#include "classic/saves/ClassicsManager.h"

namespace {

/// The target of a challenge's one stage, which is never meant to be cleared.
constexpr int kUnreachableTarget = 999999;

}  // namespace

void MainLayer::initClassicScreen() {
    // Read before addScoreBoard(), which writes it into the best score label.
    bestScore = ClassicsManager::getInstance().slots.front().bestScore;
    revivedThisStage = settings::getBool(ClassicsManager::kRevivedKey);
    isOneTapMode = settings::getBool("touchmode", true);
    addScoreBoard();
    addMenuLights();
    addEffects();
}

void MainLayer::resetGame() {
    logInfo("MainLayer::resetGame");
    score = 0;
    isNewBest = false;
    // initStage() adds one before a stage starts, so the first stage gets index 0.
    stageIndex = -1;
    timeLeft = kEventSeconds;
    // With the score at 0, the shown number drops to 0 at once instead of counting down.
    updateScore();
    clear();
    dismissStageClear();
    clearMessageLine();
    while (Node* cheer = getChildByTag(board_tag::kCheer)) removeChild(cheer);
}

// `stage` counts from 1. resetGame() comes first because it would wipe the index and score set
// below; keepBoardOnce then stops initStage() from raising the index.
void MainLayer::setCustomStage(int stage, int startScore) {
    initBatchNode();
    resetGame();
    ClassicsManager& manager = ClassicsManager::getInstance();
    currentSlot = &manager.slots.front();
    scoreCurve = &manager.scoreCurveOf(*currentSlot);
    stageIndex = stage - 1;
    // The shown number is set as well, so the label does not count up from 0 to the starting
    // score.
    shownScore = score = startScore;
    reviveCount = 0;
    keepBoardOnce = true;
    goToGamePlay();
    changeState(StateId::Stage);
}

void MainLayer::initStage() {
    // The flag works once: the stage after this one moves the index on again.
    if (!std::exchange(keepBoardOnce, false)) ++stageIndex;
    isBoardBusy = true;
    stageClearShown = false;
    clear();
    undoSteps.clear();
    updateScore();
    initStageLabels();
}

void MainLayer::saveStage() {
    logInfo("MainLayer::saveStage:stage={}, score={}", stageIndex, score);
    currentSlot->stageOriginScore = score;
}

// Goes back to the score that saveStage() stored in the slot, and gives a challenge its full
// minute again.
void MainLayer::resetStage() {
    logInfo("MainLayer::resetStage:stage={} score={}", stageIndex, score);
    score = currentSlot->stageOriginScore;
    timeLeft = kEventSeconds;
}

// Stored at once, because the flag raises the stage bonus and initClassicScreen() reads it back at
// the next start.
void MainLayer::setRevivedStage(bool revived) {
    revivedThisStage = revived;
    settings::setBool(ClassicsManager::kRevivedKey, revived);
    settings::flush();
}

int MainLayer::getClearScore() const {
    return inEventSubMode() ? kUnreachableTarget : scoreCurve->getClearScore(stageIndex);
}

// The index of the last stage itself gives false, so play does not pass the range in which the
// score is sure to fit.
bool MainLayer::hasNextStage() const {
    return stageIndex < kLastStage;
}

int MainLayer::getBonus(int starsLeft) const {
    return stageBonus(starsLeft, revivedThisStage);
}

void MainLayer::checkStageClear() {
    // popBlock() asks after every star, so the flag keeps the message to one showing per stage;
    // initStage() clears it.
    if (!stageClearShown && isStageCleared()) displayStageClear();
}
