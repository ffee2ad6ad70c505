/*
 * Goes through the stages as a player does, from the stage list over wins to the next stage, and
 * through the tutorial of a first visit. solveStage plays the stored taps for the stage on screen,
 * so that stage must be up and at rest first. Where a test calls play twice, the second game shows
 * what the first one saved.
 */
#include <set>

#include "app/widgets/NewPlayerGuide.h"
#include "puzzle/select/puzzleSelectLayer.h"
#include "tests/puzzle/PuzzleGame.h"
#include "tests/puzzle/Solutions.h"

namespace {

void solveStage(Player& player) {
    for (const GridCell tap : solutionOf(screen().stage())) playCell(player, tap.row, tap.col);
}

// The tutorial test meets step 4 before the flag is tapped, 5 once it is selected and 6 once it is
// popped.
int guideStep() {
    return NewPlayerGuide::getInstance()->guideId();
}

TEST_F(PuzzleGame, AllHundredPuzzlesAreSettledDistinctAndSolvedInTurnWithNoProp) {
    play([](Player& player) {
        player.open("puzzle-select");
        player.tap("1");
        player.waitForScene();
        std::set<PStageData> seen;
        for (int stage = 1; stage <= kPuzzleCount; ++stage) {
            SCOPED_TRACE(stage);
            waitForRest(player);
            PStageData board = screen().getSnap();
            EXPECT_TRUE(seen.insert(board).second);
            // Both calls list the blocks they move, so two empty lists mean a settled board. They
            // work on a copy, after it went into `seen`.
            EXPECT_TRUE(dropBlocks(board).empty() && closeColumns(board).empty());
            solveStage(player);
            const Node* next =
                player.waitFor(stage < kPuzzleCount ? "continueText.png" : "text_complate.png");
            // Without a button to go on with, all later rounds would play the wrong stage.
            ASSERT_TRUE(next);
            player.tap(next);
        }
        player.waitFor("100/100");
        EXPECT_TRUE(player.sees<puzzleSelectLayer>());
    });
}

TEST_F(PuzzleGame, StagesOpenInOrderAndStayOpenAfterARestart) {
    // With four stages done the fifth is open and the sixth is not.
    plant("eazyComplete", 4);
    const auto win = [](Player& player, std::string_view stage) {
        player.tap(stage);
        player.waitForScene();
        waitForRest(player);
        solveStage(player);
        player.tap(player.waitFor("endLess/btnClose.png"));
        player.waitFor("5/100");
    };
    play([&](Player& player) {
        player.open("puzzle-select");
        player.tap("6");
        EXPECT_FALSE(director().isChangingScene());
        win(player, "5");
        // Winning stage 1 again leaves the count at 5.
        win(player, "1");
    });
    play([](Player& player) {
        EXPECT_EQ(settings::getInt("awardStarsPuzzle"), 2);
        player.open("puzzle-select");
        EXPECT_TRUE(player.sees("5/100"));
        player.tap("6");
        player.waitFor(localized("levelNum", 6));
    });
}

using PuzzleNewcomer = GameTest;

// Runs on the bare GameTest, without the settings that PuzzleGame plants, so the tutorial appears.
TEST_F(PuzzleNewcomer, TheTutorialPopsTheFlagAndLeavesOneTapModeForGood) {
    play([](Player& player) {
        player.open("puzzle-select");
        player.tap("1");
        player.waitUntil([] { return guideStep() == 4; });
        tapCell(player, 8, 5);
        EXPECT_EQ(guideStep(), 5);
        const Rect flag = NewPlayerGuide::getInstance()->highlight();
        EXPECT_TRUE(flag.contains(PStar::xy2Position(4, 7)) && flag.contains(PStar::xy2Position(7, 8)));
        player.wait(1.2);
        player.tap(player.find("hammer.png"));
        // The hammer does not act during this step, so all 100 blocks remain.
        EXPECT_EQ(screen().getRemainderBlocks(), 100);

        tapCell(player, 8, 5);
        player.wait(2);
        EXPECT_EQ(guideStep(), 6);
        // The flag has eight blocks, and 100 - 8 = 92.
        EXPECT_EQ(screen().getRemainderBlocks(), 92);
        player.tap("item_color.png");
        EXPECT_FALSE(NewPlayerGuide::getInstance()->isActive());
        EXPECT_TRUE(player.sees("color_bg.png"));
    });
    play([](Player& player) {
        player.open("puzzle-select");
        player.tap("1");
        player.waitForScene();
        waitForRest(player);
        // One tap is now enough.
        playCell(player, 8, 5);
        EXPECT_EQ(screen().getRemainderBlocks(), 92);
    });
}

TEST_F(PuzzleNewcomer, TapsThatHurryThroughTheTutorialWhileTheBlocksAppearStillPopCleanly) {
    play([](Player& player) {
        player.open("puzzle-select");
        player.tap("1");
        player.waitUntil([] { return guideStep() == 4; });
        // The first two taps select and pop the flag; the third must not pop anything more.
        for (int tap = 0; tap < 3; ++tap) tapCell(player, 8, 5);
        waitForRest(player);
        EXPECT_EQ(screen().getRemainderBlocks(), 92);
        // Counts the nodes as well, so no popped block may linger on the screen.
        EXPECT_EQ(player.findAll<PStar>().size(), 92u);
    });
}

}  // namespace
