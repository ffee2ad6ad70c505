/*
 * Taps its way through small boards on the puzzle screen and compares what is left with rows of
 * letters. playBoard puts the letters in place of stage 1, and playCell taps a cell and waits
 * until the board rests. tapCell does not wait, and is used where the next step must come while
 * something still moves. Settings and saves are written before the game starts, because it is the
 * running game that has to find them.
 */
#include "app/ads/AdvVideoTips.h"
#include "puzzle/popups/PStarResultLayer.h"
#include "tests/puzzle/PuzzleGame.h"

namespace {

int selectedCount(Player& player) {
    return static_cast<int>(std::ranges::count_if(player.findAll<PStar>(), &PStar::isSelected));
}

// Looks through all that the mailbox holds, so the tests call forgetEvents before the moves they
// judge.
bool askedForInterstitial(Player& player) {
    return std::ranges::count(player.mailbox(), mailboxValue(Request::Interstitial)) > 0;
}

TEST_F(PuzzleGame, ThePausePanelSwitchesToTwoTapsWhichSelectBeforeTheyPop) {
    playBoard({"RRGGGBB"}, [](Player& player) {
        player.tap("option_button.png");
        player.tap(localized("endlessmode"));
        EXPECT_TRUE(player.sees(localized("havedSwitchto2mode")));
        EXPECT_FALSE(player.sees("un_pauseuiconbtn.png")) << "the notice lies across the panel's buttons";
        player.tap("OK");
        player.tap("un_pauseuiconbtn.png");

        // The fixture starts in one-tap mode, so the pair only being selected shows that the
        // switch worked. A tap on another group moves the selection, from two R to three G, and a
        // second tap anywhere in that group pops it.
        playCell(player, 0, 0);
        EXPECT_EQ(selectedCount(player), 2);
        playCell(player, 0, 2);
        EXPECT_EQ(selectedCount(player), 3);
        EXPECT_EQ(shownBoard(), Rows{"RRGGGBB"});
        playCell(player, 0, 4);
        EXPECT_EQ(shownBoard(), Rows{"RRBB"});
    });
    withoutGame([] { EXPECT_TRUE(settings::getBool("isDoubleClickPuzzle")); });
}

TEST_F(PuzzleGame, AnUndoDropsTheSelectionOfBlocksThatItLeavesInPlace) {
    plant("isDoubleClickPuzzle", 1);
    playBoard({"Y", "RRGG"}, [](Player& player) {
        // Two taps pop GG, and the third selects RR, which the undo does not move. Blocks that
        // stay where they are must lose their selection too.
        playCell(player, 0, 2);
        playCell(player, 0, 2);
        playCell(player, 0, 0);
        ASSERT_EQ(selectedCount(player), 2);
        player.tap("crazy/undo.png");
        waitForRest(player);
        EXPECT_EQ(shownBoard(), (Rows{"Y", "RRGG"}));
        EXPECT_EQ(selectedCount(player), 0);
    });
}

TEST_F(PuzzleGame, IceTakesOnePopHoweverSoonTheNextTapComes) {
    playBoard({"rrGG"}, [](Player& player) {
        playCell(player, 0, 0);
        EXPECT_EQ(shownBoard(), Rows{"RRGG"});
        // The board already counts as at rest while the ice can still be seen, so the next tap
        // really comes during the effect.
        ASSERT_TRUE(player.sees("block_ice.png") || player.sees("icebroken001.png"));
        playCell(player, 0, 0);
        EXPECT_EQ(shownBoard(), Rows{"GG"});
    });
}

TEST_F(PuzzleGame, ABlockThatFallsInMidJumpLandsInItsCell) {
    plant("isDoubleClickPuzzle", 1);
    playBoard({"r", "RGG"}, [](Player& player) {
        // The first tap selects r and R, and the second follows at once and pops them: R goes,
        // while r only loses its ice and drops from row 1 to row 0. The jump must not leave it
        // beside its cell.
        tapCell(player, 0, 0);
        playCell(player, 0, 0);
        player.wait(1);
        for (PStar* star : player.findAll<PStar>()) {
            EXPECT_EQ(star->getPosition(), PStar::xy2Position(star->cell().col, star->cell().row));
        }
    });
}

TEST_F(PuzzleGame, ARocketTakesItsLineButFiresNoOtherAndButtonsWaitForIt) {
    plant("isDoubleClickPuzzle", 1);
    playBoard({"GGBB", "r-#|"}, [](Player& player) {
        playCell(player, 1, 0);
        // Row 0 goes as a whole, iced star and stone included. Had the upright rocket in column 3
        // fired as well, a B above it would be missing.
        tapCell(player, 0, 1);
        player.wait(0.25);
        // Pressed while the rocket flies. If the restart were taken, both rows would be back.
        player.tap(player.find("crazy/item_restart.png"));
        waitForRest(player);
        EXPECT_EQ(shownBoard(), Rows{"GGBB"});
        EXPECT_EQ(selectedCount(player), 0);
    });
}

TEST_F(PuzzleGame, ABoardBuiltAnewLeavesNoRocketInTheAir) {
    playBoard({"GG-"}, [](Player& player) {
        const auto seesRockets = [&] { return player.sees("rocket001.png") || player.sees("rocket002.png"); };
        tapCell(player, 0, 2);
        player.wait(0.1);
        ASSERT_TRUE(seesRockets());
        // Called on the screen itself, since the button does not act during a flight.
        screen().restartStage(false);
        EXPECT_FALSE(seesRockets());
        waitForRest(player);
        playCell(player, 0, 0);
        EXPECT_EQ(shownBoard(), Rows{"-"});
    });
}

TEST_F(PuzzleGame, StonesAndRocketsLeftOverAreSweptAwayAndNoVideoRevivesAWin) {
    playBoard({"|#", "-#-RR"}, [](Player& player) {
        playCell(player, 0, 1);
        // A tap on a stone changes nothing: all seven blocks are still there.
        EXPECT_EQ(screen().getRemainderBlocks(), 7);
        // Without RR only stones and rockets are left, which counts as a win.
        playCell(player, 0, 3);
        player.waitFor("crazy/puzzle_success.png");
        EXPECT_FALSE(player.sees<PStar>());
        player.reply(kReplyVideoWatched);
        player.wait(1);
        EXPECT_EQ(screen().state(), PGameState::Finished);
    });
}

TEST_F(PuzzleGame, AVideoRevivesAFailWithThePropThatSolvesIt) {
    playBoard({"RRG"}, [](Player& player) {
        // Popping RR leaves a single G, which has no partner, so the stage fails.
        playCell(player, 0, 0);
        const int hammers = g_mainLayer->getPropNum(kPropHammer);
        player.tap("free_puzzle_video.png");
        player.watchVideo();
        EXPECT_FALSE(player.sees<PStarResultLayer>());
        EXPECT_EQ(g_mainLayer->getPropNum(kPropHammer), hammers + 1);

        player.tap("hammer.png");
        // The G has moved to column 0 by now, as the empty columns closed.
        playCell(player, 0, 0);
        player.waitFor("crazy/puzzle_success.png");
    });
}

TEST_F(PuzzleGame, AnOfferOverTheResultHoldsItsButtonsAndLeavesTheBoardCovered) {
    playBoard({"RRG"}, [](Player& player) {
        playCell(player, 0, 0);
        const Node* const retry = player.waitFor("btn_puzzle_retry.png");
        AdvVideoTips::create(&screen(), 6)->showOn(&screen());
        player.wait(1);
        EXPECT_FALSE(retry->isShown()) << "the offer lies across it";
        // Taps the place and not the button, so that the touch meets whatever lies on top there.
        player.tap(retry->worldBox().center());
        EXPECT_EQ(screen().state(), PGameState::Finished);

        player.tap("quit_button.png");
        EXPECT_TRUE(player.sees<ColorLayer>()) << "the result's dimmer stays";
        player.tap("btn_puzzle_retry.png");
        EXPECT_EQ(screen().state(), PGameState::Intro);
    });
}

TEST_F(PuzzleGame, EveryThirdFailInARowAsksForAnInterstitial) {
    playBoard({"RRG"}, [](Player& player) {
        // The fourth round shows that the count starts again after the third fail.
        for (const bool asks : {false, false, true, false}) {
            player.forgetEvents();
            playCell(player, 0, 0);
            player.tap("btn_puzzle_retry.png");
            waitForRest(player);
            EXPECT_EQ(askedForInterstitial(player), asks);
            EXPECT_EQ(shownBoard(), Rows{"RRG"});
        }
    });
}

TEST_F(PuzzleGame, EverySecondWinAsksForAnInterstitialWhateverTheFileCounted) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // An odd stored count makes the next win an even one, so 1 asks and 0 does not. The greatest
    // int is odd and has no successor, the least is even and negative; both must keep to the same
    // pattern.
    for (const auto& [wins, asks] :
         {std::pair{1, true}, {0, false}, {kMost, true}, {std::numeric_limits<int>::min(), false}}) {
        SCOPED_TRACE(wins);
        saves.write("advManager.json",
                    fmt::format(R"({{"oldTime":{},"puzzleAdvStage":{},"puzzleVideoStage":{}}})",
                                Launch::kUsualClock, wins, kMost));
        playBoard({"RR"}, [&](Player& player) {
            player.forgetEvents();
            playCell(player, 0, 0);
            player.waitFor("crazy/puzzle_success.png");
            EXPECT_EQ(askedForInterstitial(player), asks);
        });
    }
}

TEST_F(PuzzleGame, TheClockCountsUpAndStandsUnderAPopup) {
    playBoard({"RR"}, [](Player& player) {
        player.waitFor(localized("countDown", 3));
        player.tap("endLess/guide.png");
        player.wait(10);
        player.tap("ok_mission.png");
        // Had the clock run under the popup, it would be about ten seconds further on.
        player.waitFor(localized("countDown", 4), 1.1);
    });
}

}  // namespace
