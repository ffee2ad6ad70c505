/*
 * Drives the star union's start, continue and reward screens and its alert, checking the board and
 * the score of stars after each tap. Most tests jump straight to a screen with `open` instead of
 * playing up to it. The launches run in child processes, so the expectations stand inside the
 * bodies.
 */
#include "starunion/panels/StarUnionAlertView.h"
#include "tests/starunion/UnionGame.h"

namespace {

using UnionScreens = UnionGame;

TEST_F(UnionScreens, TheStartScreenContinuesOnlyASavedGame) {
    play([this](Player& player) {
        player.open("union-start");
        player.tap("su_continueBtn.png");
        EXPECT_FALSE(director().isChangingScene());

        // Written while the start screen is already up, so the test passes only if the game looks
        // for a save after this point. The row holds two filled cells, which the last expectation
        // counts.
        saves.write(kSave, saveText({"12........"}, {kSingle, kSingle, kSingle}, 45));
        player.tap("su_newgamebtn.png");
        player.wait(0.5);
        player.tap(localized("Continuethegame"));
        player.waitFor("su_playuipausebtn.png");
        EXPECT_EQ(filledCells(), 2);
    });
}

TEST_F(UnionScreens, TheStartScreensTopRowStaysOnATallScreen) {
    // From narrow to wide: width over height is about 0.46, 0.67 and 0.75. Each frame is a launch
    // of its own, so a failure in one does not keep the others from running.
    for (const desktop::PixelSize frame : {desktop::PixelSize{1080, 2340}, {640, 960}, {1536, 2048}}) {
        play({.size = frame}, [&](Player& player) {
            player.open("union-start");
            const Rect screen{visibleOrigin(), visibleSize()};
            for (const char* picture : {"su_backmenubtn.png", "starPointBack.png", "cup.png"}) {
                const Node* node = player.find(picture);
                ASSERT_NE(node, nullptr) << picture;
                const Rect box = node->worldBox();
                EXPECT_TRUE(box.minX() >= screen.minX() && box.maxX() <= screen.maxX())
                    << picture << " at " << frame.width << "x" << frame.height;
            }
        });
    }
}

TEST_F(UnionScreens, DecliningToContinueWipesTheBoardAndEndsTheGame) {
    play([](Player& player) {
        player.open("union-continue");
        player.tap("suc_closebtn.png");
        player.waitFor(localized("NoMovesLeft"));
        EXPECT_TRUE(player.heard("su_gameover.mp3"));
        EXPECT_TRUE(std::ranges::all_of(starUnion().blocks, &StarUnionBlock::isEmpty));
    });
}

TEST_F(UnionScreens, TheEventRewardIsPaidOnce) {
    play([](Player& player) {
        player.open("union-reward");
        const Node* collect = player.find("completeguidebtn.png");
        // Taken before the first tap, since a tap by name would wait for a button that may be gone
        // by the second.
        const Vec2 point = collect->worldBox().center();
        player.tap(point);
        player.tap(point);
        // With a reward of 10, one payment makes 60 and a second would make 70.
        EXPECT_EQ(g_mainLayer->luckyStars, 50 + starUnion().rewardAmount);
        EXPECT_FALSE(starUnion().isTouchLocked);
    });
}

TEST_F(UnionScreens, TheAlertHoldsTheBoardUntilOneAnswerIsGiven) {
    resumeWith(saveText({}, {kSingle, kSingle, kSingle}, 10), [](Player& player) {
        std::vector<int> answers;
        starUnion().playUI->addPartToUI(StarUnionAlertView::create(
            "Title", "Message", "One", "Two", [&] { answers.push_back(1); }, [&] { answers.push_back(2); }));
        player.wait(0.5);
        // The same drop fills a cell further down, once the alert is answered. That shows it is
        // the alert that stops this one, not a bad aim.
        dropPiece(player, 0, {0, 0});
        EXPECT_EQ(filledCells(), 0);

        player.tap("Two");
        player.wait(0.5);
        // Fails on a second call of either answer as well as on the wrong one.
        EXPECT_THAT(answers, testing::ElementsAre(2));
        EXPECT_FALSE(player.sees("One"));
        dropPiece(player, 0, {0, 0});
        EXPECT_EQ(filledCells(), 1);
    });
}

}  // namespace
