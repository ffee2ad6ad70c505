// The board's rules that no button leads to.

#include <set>

#include "tests/classic/ClassicGame.h"

using ClassicDormant = ClassicGame;

TEST_F(ClassicDormant, ALinePopsForThePointsOfAGroupWhateverItsColours) {
    // Clearing row 2 takes RGY and lets BYB fall, then clearing column 1 takes Y, Y and G. Each
    // line of three gives 5 * 3 * 3 = 45 points.
    resumeWith({{"BYB", "RGY", "PYP", "PGP"}}, [](Player& player) {
        hub().clearRowOrColumn(2, true);
        waitForRest(player);
        hub().clearRowOrColumn(1, false);
        waitForRest(player);
        EXPECT_EQ(board(), (Rows{"BB", "PP", "PP"}));
        EXPECT_EQ(hub().score, 45 + 45);
    });
}

TEST_F(ClassicDormant, NewLinesPushTheBoardUpUntilItTremblesAndLosesItsTop) {
    resumeWith({{"RR"}}, [](Player&) {
        const auto strays = [] {
            return std::ranges::count_if(hub().stars(), [](const Block* star) {
                return star->getPosition() != at(star->row, star->col);
            });
        };
        // Nine new lines lift the two reds from row 0 to the top row, and checkDanger must leave
        // the stars in place until then.
        for (int line = 1; line < kBoardSide; ++line) {
            hub().checkDanger();
            hub().createNewLine();
        }
        EXPECT_EQ(board().front(), "RR........");
        EXPECT_EQ(strays(), 0);

        hub().createNewLine();
        // The tenth line pushes the reds out. Their nodes must go too, or the batch would hold
        // more than a full board.
        EXPECT_EQ(hub().blockBatch->getChildren().size(), kBoardCells);
        for (int frame = 0; frame < 10; ++frame) hub().checkDanger();
        EXPECT_GT(strays(), 0);
    });
}

TEST_F(ClassicDormant, TheOlderHintsHopTheLargestGroupAndSwellOneColour) {
    resumeWith({{"RGBYPP"}}, [](Player& player) {
        // The two purples are the only group, so they alone may rise above row 0.
        hub().CheckBlocks();
        player.wait(0.1);
        for (const Block* star : hub().stars()) {
            EXPECT_EQ(star->getPositionY() > at(0, 0).y, star->color == BlockColor::Purple);
        }
        hub().StopCheckdAnimation();

        hub().updateHint(5.1);
        player.wait(0.1);
        // A set, so several swollen stars of one colour count once.
        std::set<BlockColor> swollen;
        for (const Block* star : hub().stars()) {
            if (star->getScaleX() > 1) swollen.insert(star->color);
        }
        EXPECT_EQ(swollen.size(), 1);
    });
}

TEST_F(ClassicDormant, AStageFileIsDealtWithoutItsSenselessCells) {
    // The first list is the bottom row: 0, 0, 4 become R, R, P. In the second, -1 and 9 name no
    // colour and leave holes, and the text in place of a list is skipped.
    saves.write("stage.json", R"({"data": [[0, 0, 4], [1, -1, 9], "row"]})");
    resumeWith({{"BB"}}, [](Player& player) {
        hub().loadStageFromFile(files::writable("missing.json"));
        EXPECT_EQ(board(), Rows{"BB"});
        hub().loadStageFromFile(files::writable("stage.json"));
        // Set by hand, since waitForRest would otherwise return before the dealt stars have
        // arrived at their places.
        hub().isBoardBusy = true;
        waitForRest(player);
        EXPECT_EQ(board(), (Rows{"G..", "RRP"}));
        EXPECT_EQ(hub().blockAt({1, 0})->getPosition(), at(1, 0));
    });
}
