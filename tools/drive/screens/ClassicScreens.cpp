/*
 * Opens the classic game at chosen moments. Most openers write a game in progress into the first
 * save slot and resume it, then press a button or change to the result state. Settlement and game
 * over go further and pass through the revive offer. The intro and the challenges start a new game
 * instead.
 */
#include "classic/hub/MainLayer.h"
#include "classic/saves/ClassicsManager.h"
#include "classic/states/LifeLayer.h"
#include "classic/states/ResultState.h"
#include "tools/drive/Screens.h"

namespace {

void startGame(bool resume) {
    g_mainLayer->initBatchNode();
    ClassicsManager::getInstance().startGame(0, resume);
}

/// The third stage, whose target is 4500, on a board of hills.
void resumeAt(int score, const std::array<int, kBoardSide>& heights = {7, 9, 8, 6, 6, 5, 7, 8, 6, 4}) {
    ClassicsData& slot = ClassicsManager::getInstance().slots.front();
    slot.inProgress = true;
    slot.state = ResumePoint::Play;
    slot.stage = 2;
    slot.score = score;
    slot.stageOriginScore = 2600;
    slot.cells = {};
    for (const GridCell cell : kCellsUpwards) {
        // A column of height 7 gets blocks in rows 0 to 6, and the cells above stay empty.
        if (cell.row < heights[cell.col]) slot.cells[cellIndex(cell)] = randomBlockColor();
    }
    startGame(true);
    g_mainLayer->isBoardBusy = false;
}

void arm(void (MainLayer::*pressButton)()) {
    resumeAt(3265);
    (g_mainLayer->*pressButton)();
}

void endStageAt(int score) {
    // Columns without a height get 0, so only 3 + 2 + 1 + 1 = 7 blocks are left.
    resumeAt(score, {3, 2, 1, 1});
    g_mainLayer->changeState(StateId::Result);
}

void offerRevive(bool forVideo) {
    // The flag is static and would outlast this screen, so its old value is kept and put back once
    // the offer shows.
    const bool videosOffered = std::exchange(MainLayer::s_video_ios, forVideo);
    endStageAt(3265);
    while (!LifeLayer::isShowLifeLayer) g_mainLayer->update(kStepSeconds);
    MainLayer::s_video_ios = videosOffered;
}

void settle() {
    offerRevive(false);
    // The offer is looked up by its tag, so offerRevive must have run first.
    g_mainLayer->getChildByTag<LifeLayer>(hub_tag::kReviveOffer)->onSaveScores();
}

void loseGame() {
    offerRevive(false);
    ResultState::getResultState()->testGameOver();
}

void startChallenge(EventSubMode mode) {
    g_mainLayer->eventSubMode = mode;
    startGame(false);
}

// Against the target of 4500, a score of 3265 falls short and 4820 passes.
const drive::ScreenList kScreens{
    {"classic-intro", [] { startGame(false); }},
    {"classic-play", [] { resumeAt(3265); }},
    {"classic-cleared", [] { resumeAt(4820); }},
    {"classic-hammer", [] { arm(&MainLayer::OnHammerClicked); }},
    {"classic-brush", [] { arm(&MainLayer::OnColorClicked); }},
    {"classic-result", [] { endStageAt(4100); }},
    {"classic-revive-video", [] { offerRevive(true); }},
    {"classic-revive-stars", [] { offerRevive(false); }},
    {"classic-settlement", settle},
    {"classic-game-over", loseGame},
    {"classic-hearts", [] { startChallenge(EventSubMode::Hearts); }},
    {"classic-refill", [] { startChallenge(EventSubMode::Refill); }},
};

}  // namespace
