/*
 * Opens sample screens of the stage game by name, through the functions listed in kScreens. Most
 * go through openStage, which picks the stage in the shared GameManager, pushes a play scene and
 * can run a callback on it later. The screens get their content from shared state or a saved file,
 * so each value has to be in place before the code that reads it runs.
 */
#include "app/storage/CryptoFile.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "stage/data/SavedStage.h"
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"
#include "stage/popups/GuideLayer.h"
#include "stage/select/StageGiftLayer.h"
#include "stage/select/StageTableLayer.h"
#include "tools/drive/Screens.h"

namespace {

/// A stage with stones.
constexpr int kSampleStage = 38;
/// By then the board has been dealt and has landed.
constexpr float kBoardReady = 2.5F;

/// Opens a stage, and does something to it once it can be played.
EndlessLayer* openStage(int index, std::function<void(EndlessLayer&)> then = {}) {
    // EndlessLayer::scene() takes no stage, so the index has to be in the manager before the scene
    // is built.
    GameManager::get()->stageIndex = index;
    Scene* scene = EndlessLayer::scene();
    auto* layer = scene->firstChild<EndlessLayer>();
    // The callback is copied into the lambda because the parameter is gone when the timer fires
    // 2.5 seconds later.
    if (then) layer->scheduleOnce("sample", kBoardReady, [=] { then(*layer); });
    director().pushScene(scene);
    return layer;
}

void openCleared() {
    openStage(
        0, [](EndlessLayer&) { GameManager::get()->score = GameManager::get()->stageInfo().twoStarScore; });
}

void openFailed() {
    openStage(kSampleStage, [](EndlessLayer&) {
        GameManager::get()->stageCleared = false;
        GameManager::get()->stageOver = true;
    });
}

void openRules(MoreGameType type) {
    EndlessLayer* layer = openStage(0);
    layer->showPopup(true);
    // The largest z-order puts the guide above whatever else the layer holds.
    layer->addChild(GuideLayer::create(type), std::numeric_limits<int>::max());
}

/// The first twelve stages cleared with three stars each: the first two gifts are earned, the rest still
/// wait.
void clearFirstStages() {
    constexpr int kClearedStages = 12;
    GameManager* game = GameManager::get();
    // The manager's own index is the loop counter, because stageInfo() and recordScore() work on
    // the current stage and take no argument.
    for (game->stageIndex = 0; game->stageIndex < kClearedStages; ++game->stageIndex) {
        game->score = game->stageInfo().threeStarScore;
        game->recordScore();
    }
    // The loop leaves the index at 12 and the score at the last stage's value, so both go back to
    // a fresh start.
    game->stageIndex = 0;
    game->score = 0;
}

void openGifts() {
    // The records must exist before the table and the gift layer are built.
    clearFirstStages();
    Scene* scene = StageTableLayer::scene();
    scene->firstChild()->setTouchEnabled(false);
    scene->firstChild()->addChild(make<StageGiftLayer>());
    director().pushScene(scene);
}

void openResumedGame() {
    SavedStage saved{.stageIndex = 7, .score = 640};
    // Columns 0 to 3 are filled 3, 4, 5 and 6 cells high, and the pattern repeats. Colours come in
    // squares of two by two: the cell at row 4, column 2 is filled, since 4 < 5, and gets (2 + 1)
    // % 3 = 0.
    for (GridCell cell : stage::kAllCells) {
        saved.colors[cell] =
            cell.row < 3 + cell.col % 4 ? (cell.row / 2 + cell.col / 2) % 3 : SavedStage::kEmptyCell;
    }
    // The record has to be written before the menu handler is called, as the handler is passed
    // nothing about the game.
    CryptoFile(files::writable(SavedStage::kFile)).writeRecord(saved);
    g_mainLayer->getMenueState()->onPopupCancleClicked1();
}

// Entries that use the layer returned by openStage act at once, before the board has landed; those
// that pass a callback act after the delay.
const drive::ScreenList kScreens{
    {"stage-cleared", openCleared},
    {"stage-failed", openFailed},
    {"stage-first-play-guide", [] { openStage(0)->guidePending = true; }},
    {"stage-gifts", openGifts},
    {"stage-play", [] { openStage(kSampleStage); }},
    {"stage-resumed", openResumedGame},
    {"stage-rules", [] { openRules(MoreGameType::StageMode); }},
    {"stage-rules-starunion", [] { openRules(MoreGameType::StarUnion); }},
    {"stage-select", [] { director().pushScene(StageTableLayer::scene()); }},
};

}  // namespace
