/*
 * Checks the hammer, the brush and the shuffle on planted boards, along with what they cost once
 * the free one is used. A stored game begins with one of each prop and 20 lucky stars, and the
 * expected balances count down from there. Prices and boards have to survive a restart, so two
 * cases launch the game twice and compare the second run with the first.
 */
#include "tests/classic/ClassicGame.h"

namespace {

// The only groups are two pairs at the right end, so smashing stars at the top left neither ends
// the stage nor moves other stars.
const SavedGame kGame{{"YPBYPB", "GRGBRR", "YGYPGG"}};

class ClassicProps : public ClassicGame {
protected:
    /// The hammer must be armed, and aimed elsewhere.
    static void smash(Player& player, Vec2 star) {
        player.tap(star);
        EXPECT_FALSE(hub().isBoardBusy) << "the first touch only aims";
        player.tap(star);
        waitForRest(player);
    }
};

TEST_F(ClassicProps, HammersGetDearerWithEveryUseAlsoAfterARestart) {
    resumeWith(kGame, [](Player& player) {
        player.tap("hammer.png");
        smash(player, at(2, 0));
        // A smashed star scores like a group of one, 5 points. This hammer was in stock, so the
        // balance stays at 20.
        EXPECT_EQ(hub().score, 5);
        EXPECT_EQ(hub().luckyStars, 20);

        player.tap("hammer.png");
        EXPECT_TRUE(player.sees("Spent 6 lucky stars"));
        smash(player, at(2, 1));
        EXPECT_EQ(board(), (Rows{"..BYPB", "GRGBRR", "YGYPGG"}));
        EXPECT_EQ(hub().luckyStars, 14);
    });
    play([](Player& player) {
        continueGame(player);
        waitForRest(player);
        player.tap("hammer.png");
        // The price goes on from the save: 20 - 6 = 14 in the first run, then 14 - 8 = 6 here. A
        // price that started over would leave 8.
        EXPECT_EQ(hub().luckyStars, 6);
        smash(player, at(2, 2));

        player.tap("hammer.png");
        EXPECT_FALSE(hub().hammerMode) << "the next one costs 10";
        EXPECT_EQ(hub().luckyStars, 6);
    });
}

TEST_F(ClassicProps, AHammerPutAwayForgetsItsAimAndIsKept) {
    resumeWith(kGame, [](Player& player) {
        // The second round aims at the same star. If the aim outlived the back key, that touch
        // would strike and the board would change.
        for (int round = 0; round < 2; ++round) {
            player.tap("hammer.png");
            player.drag(at(2, 5), at(0, 0));
            player.pressBack();
        }
        EXPECT_EQ(board(), kGame.board);
        EXPECT_EQ(hub().getPropNum(kPropHammer), 1);
        // Counts the nodes on screen against the grid, so a star left over from aiming would show.
        EXPECT_EQ(std::ssize(player.findAll<Block>()), hub().numberOfBlocks());
    });
}

TEST_F(ClassicProps, TheBrushReplacesTheHammerAndRepaintsTheTappedStar) {
    resumeWith(kGame, [](Player& player) {
        player.tap("hammer.png");
        player.tap("item_color.png");
        EXPECT_FALSE(hub().hammerMode);
        // Leaving the palette by its back button keeps the brush.
        player.tap("color_back.png");
        EXPECT_EQ(hub().getPropNum(kPropBrush), 1);

        player.tap("item_color.png");
        // Chooses the star, and the next touch the colour. Row 0 turns from YGYPGG into YGYGGG,
        // and the three greens now side by side do not pop.
        player.tap(at(0, 3));
        player.tap("block_green.png");
        EXPECT_EQ(board(), (Rows{"YPBYPB", "GRGBRR", "YGYGGG"}));
        EXPECT_EQ(hub().getPropNum(kPropBrush), 0);
        EXPECT_FALSE(player.sees("color_bg.png"));
    });
}

TEST_F(ClassicProps, ATopRowStarsPanelOpensUnderItAndLeavesThePropButtonsFree) {
    // Has to be set before resumeWith launches the game.
    launch.size = {640, 960};
    resumeWith({Rows(kBoardSide, "RRRRRRRRRR")}, [](Player& player) {
        player.tap("item_color.png");
        player.tap(at(9, 9));
        const Rect panel = player.find("color_bg.png")->worldBox();
        EXPECT_LT(panel.maxY(), at(9, 9).y);
        EXPECT_GT(player.find("color_arrow.png")->worldBox().minY(), panel.maxY() - 5) << "it points up";
        for (const MenuItem* button : {hub().hammerButton, hub().shuffleButton, hub().brushButton})
            EXPECT_FALSE(panel.intersects(button->worldBox()));

        player.tap(at(8, 0));
        ASSERT_TRUE(player.sees("color_bg.png"));
        EXPECT_GT(player.find("color_bg.png")->worldBox().minY(), at(8, 0).y) << "a lower row has room above";
        // The panel is still open, so this shows that a prop button under no panel really takes
        // the touch.
        player.tap(hub().shuffleButton);
        EXPECT_EQ(hub().getPropNum(kPropShuffle), 0);
    });
}

TEST_F(ClassicProps, AShuffleKeepsTheShapeAndTheColoursAndSurvivesAnExitInMidAir) {
    const auto letters = [](const Rows& rows) {
        // Sorting all cells, holes included, compares how often each letter occurs and ignores
        // where it lies.
        std::string all = rows[0] + rows[1] + rows[2];
        std::ranges::sort(all);
        return all;
    };
    const Rows before{"RRR...", "RRGGG.", "BBBBYY"};
    resumeWith({before}, [&](Player& player) {
        player.tap("item_shuffle.png");
        waitForRest(player);
        const Rows after = board();
        EXPECT_NE(after, before);
        EXPECT_EQ(letters(after), letters(before));
        EXPECT_THAT(after[0], testing::EndsWith("..."));
        for (const Block* star : hub().stars()) EXPECT_EQ(star->getPosition(), at(star->row, star->col));

        // The stock is used up, so this shuffle costs 7. The run ends right after it, while the
        // stars are still moving.
        player.tap("item_shuffle.png");
        EXPECT_EQ(hub().luckyStars, 20 - 7);
        remember("board", testing::PrintToString(after));
    });
    // The save must already hold the second shuffle. The first result is carried over from the
    // other launch as text.
    play([&](Player&) { EXPECT_NE(testing::PrintToString(rowsOf(slot().cells)), recall("board")); });
}

}  // namespace
