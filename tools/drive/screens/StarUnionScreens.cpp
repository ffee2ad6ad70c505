/*
 * Opens sample screens of the star-union game by name. Apart from the plain new game and the start
 * menu, they share one fixed board: openSampleGame starts a new game and paints kSampleRows onto
 * its blocks, and the caller then adds a panel, a popup or a guide. The model behind starUnion()
 * is shared by them all, so a screen's values are written there before the part that shows them is
 * opened.
 */
#include "app/ui/Builders.h"
#include "starunion/model/StarUnionManager.h"
#include "starunion/panels/StarUnionAlertView.h"
#include "starunion/panels/StarUnionContinueUI.h"
#include "starunion/panels/StarUnionGameOverUI.h"
#include "starunion/panels/StarUnionMenuUI.h"
#include "starunion/panels/StarUnionPauseUI.h"
#include "starunion/panels/StarUnionRewardEventUI.h"
#include "starunion/play/StarUnionPlayUI.h"
#include "tools/drive/Screens.h"

namespace {

/// From the bottom up, as colour numbers; "a" is a fill star.
constexpr std::array kSampleRows{"66666333.8", "22.44333.7", "2..44333.7", "2.0011...7",
                                 "555.1a...7", "..222.....", "....2..00.", "8...2....."};
constexpr int kSampleScore = 1280;
// Goes both into the model and to the popup, so that the two agree.
constexpr int kSampleReward = 20;

/// The model serves one play screen, so none may be left underneath.
void openOverHub(Scene* scene) {
    while (director().sceneCount() > 1) director().popScene();
    // The scene at the bottom of the stack is never popped, so it is still there to go back to.
    director().pushScene(scene);
}

// The play screen is read from the model, so this works only once the new scene has been made.
StarUnionPlayUI* openNewGame() {
    openOverHub(StarUnionPlayUI::newGameScene());
    return starUnion().playUI;
}

StarUnionPlayUI* openSampleGame() {
    StarUnionPlayUI* const screen = openNewGame();
    for (StarUnionBlock* block : starUnion().blocks) {
        // The first string is row 0, the bottom one. Row 4, column 4 reads '1', a block of colour
        // 1, and column 5 reads 'a', a fill star. Rows above the eight strings count as dots.
        const char digit = block->row < std::ssize(kSampleRows) ? kSampleRows[block->row][block->col] : '.';
        // A dot leaves the block just as the new game made it; nothing is cleared here.
        if (digit == '.') continue;
        block->setBlockColor(digit == 'a' ? StarUnionBlockColor::FillStar : StarUnionBlockColor{digit - '0'});
        block->isOccupied = true;
    }
    return screen;
}

void openPause() {
    StarUnionPlayUI* const screen = openSampleGame();
    screen->controlUI(screen->pausePanel);
}

void openGameOver() {
    StarUnionPlayUI* const screen = openSampleGame();
    // The score is set before the panel is shown, so that the panel can find it in the model.
    starUnion().curScore = kSampleScore;
    screen->controlUI(screen->gameOverPanel);
}

void openTrayGuide() {
    StarUnionPlayUI* const screen = openSampleGame();
    // The refresh guide has to be begun first; "union-guide-refresh" stops after this call, while
    // this screen goes one step further.
    screen->beginRefreshGuide();
    screen->starNewGuideEvent();
}

void openReward() {
    StarUnionPlayUI* const screen = openSampleGame();
    // Touch lock, pending flag and amount are all in the model before the popup is created.
    starUnion().isTouchLocked = starUnion().isRewardPending = true;
    starUnion().rewardAmount = kSampleReward;
    StarUnionRewardEventUI* const popup = StarUnionRewardEventUI::layer();
    // Only the horizontal position is set; the height stays as the popup chose it.
    popup->setPositionX(windowCenter().x);
    popup->setLuckstarX(kSampleReward);
    screen->addPartToUI(popup);
}

void openAlert() {
    openSampleGame()->addPartToUI(
        StarUnionAlertView::create(localized("existGame"), localized("WhetherToContinue"),
                                   localized("Restart"), localized("Continuethegame"), nullptr, nullptr));
}

// "union-flash" and "union-rain" make the same call and differ only in the charge they pass.
const drive::ScreenList kScreens{
    {"union-play", openNewGame},
    {"union-pause", openPause},
    {"union-game-over", openGameOver},
    {"union-guide-refresh", [] { openSampleGame()->beginRefreshGuide(); }},
    {"union-guide-tray", openTrayGuide},
    {"union-guide-fill", [] { openSampleGame()->beginFillGuide(); }},
    {"union-flash", [] { openSampleGame()->showWeatherCharge(8); }},
    {"union-rain", [] { openSampleGame()->showWeatherCharge(StarUnionManager::kFullWeatherCharge); }},
    {"union-continue", [] { openSampleGame()->continuePanel->slideIn(); }},
    {"union-start", [] { openOverHub(StarUnionMenuUI::scene()); }},
    {"union-reward", openReward},
    {"union-alert", openAlert},
};

}  // namespace
