/*
 * Checks what hammer, brush, undo and the exchange do and what they cost. give sets the player's
 * stock, and costOf reads the price of a use from the drop in lucky stars, so a prop taken from
 * stock costs 0. Prices rise with use within a stage, which is why the order of the steps in a
 * test decides the numbers expected.
 */
#include "puzzle/select/puzzleManager.h"
#include "tests/puzzle/PuzzleGame.h"

namespace {

class PuzzleProps : public PuzzleGame {
protected:
    /// Leaves the player with `owned` of one prop, none of the others, and that many lucky stars.
    static void give(PROPTYPE kind, int owned, int luckyStars) {
        for (const PROPTYPE prop : {kPropHammer, kPropBrush, kPropUndo}) {
            g_mainLayer->removeProp(prop, g_mainLayer->getPropNum(prop));
        }
        // Comes after the loop, which empties the stock of this kind too.
        g_mainLayer->addProp(kind, owned);
        g_mainLayer->luckyStars = luckyStars;
    }

    static int costOf(Player& player, const std::function<void()>& use) {
        const int before = g_mainLayer->luckyStars;
        use();
        // The stars are compared only after the use has run its course.
        waitForRest(player);
        return before - g_mainLayer->luckyStars;
    }

    static void tapPanel(Player& player, std::string_view picture) {
        for (Node* node : player.findAll(picture)) {
            // Blocks on the board can show the same picture as a colour in the panel, so stars are
            // passed over.
            if (!dynamic_cast<PStar*>(node)) return player.tap(node);
        }
        ADD_FAILURE() << "the panel does not offer " << picture;
    }
};

TEST_F(PuzzleProps, TheHammerSpendsAnOwnedOneFirstAndItsPriceOutlastsARestart) {
    playBoard({"|r#GBB"}, [](Player& player) {
        give(kPropHammer, 1, 100);
        const auto strike = [&] {
            player.tap("hammer.png");
            // The rocket in column 0 is no target: it neither fires nor uses up the hammer, which
            // then strikes column 1.
            tapCell(player, 0, 0);
            tapCell(player, 0, 1);
        };
        // Column 1 holds r at first. The free strike takes its ice, the next removes the star for
        // 6, and the third hits the stone that moved up, for 8.
        EXPECT_EQ(costOf(player, strike), 0);
        EXPECT_EQ(shownBoard(), Rows{"|R#GBB"});
        EXPECT_EQ(costOf(player, strike), 6);
        EXPECT_EQ(costOf(player, strike), 8);
        EXPECT_EQ(shownBoard(), Rows{"|GBB"});
        EXPECT_TRUE(player.sees(localized("useThisItemCostStars", 8)));

        player.tap("crazy/item_restart.png");
        waitForRest(player);
        // The restart brings back the board but not the first price. 6 + 8 + 10 + 10 = 34 leaves
        // 66 of the 100 stars.
        EXPECT_EQ(costOf(player, strike), 10);
        EXPECT_EQ(costOf(player, strike), 10);
        EXPECT_TRUE(player.sees("66"));
    });
    play([](Player&) { EXPECT_EQ(g_mainLayer->luckyStars, 66); });
}

TEST_F(PuzzleProps, APropThatCannotBePaidForOrIsPutDownCostsNothing) {
    playBoard({"RRGGBB"}, [](Player& player) {
        // Four stars pay for neither the hammer at 6 nor an undo at 8, so the tap on the board is
        // a plain pop and the undo changes nothing.
        give(kPropHammer, 0, 4);
        player.tap("hammer.png");
        playCell(player, 0, 0);
        player.tap("crazy/undo.png");
        EXPECT_EQ(shownBoard(), Rows{"GGBB"});

        g_mainLayer->luckyStars = 6;
        player.tap("item_color.png");
        player.tap("hammer.png");
        EXPECT_FALSE(player.sees("color_bg.png"));
        player.tap("option_button.png");
        player.tap(player.find("hammer.png"));
        playCell(player, 0, 0);
        // GG went by a plain pop; a hammer in use would have taken the six stars.
        EXPECT_EQ(shownBoard(), Rows{"BB"});
        EXPECT_EQ(g_mainLayer->luckyStars, 6);
    });
}

TEST_F(PuzzleProps, TheBrushRepaintsPlainStarsFromAPanelOverThem) {
    launch.size = {720, 1280};
    playBoard({"g#YYRB"}, [](Player& player) {
        // Exactly the 6 and 8 that the two repaints cost.
        give(kPropBrush, 0, 14);
        player.tap("item_color.png");
        tapCell(player, 0, 5);
        // An iced star cannot be painted, so the panel stays with column 5, as the arrow shows.
        tapCell(player, 0, 0);
        const Vec2 arrow = player.find("color_arrow.png")->worldBox().center();
        EXPECT_NEAR(arrow.x, PStar::xy2Position(5, 0).x, 1);
        EXPECT_NEAR(arrow.y, PStar::xy2Position(5, 0).y + 20, 2);
        EXPECT_EQ(costOf(player, [&] { tapPanel(player, "block_red.png"); }), 6);
        EXPECT_EQ(shownBoard(), Rows{"g#YYRR"});

        player.tap("item_color.png");
        EXPECT_EQ(costOf(player, [&] { tapPanel(player, "color_back.png"); }), 0);
        player.tap("item_color.png");
        // No cell was tapped this time, and the paint goes to column 2, the first plain star in
        // the row.
        EXPECT_EQ(costOf(player, [&] { tapPanel(player, "block_blue.png"); }), 8);
        EXPECT_EQ(shownBoard(), Rows{"g#BYRR"});
    });
}

TEST_F(PuzzleProps, UndoStepsBackOneMoveAtATimeAtARisingPrice) {
    playBoard({"P.Y", "P.Y", "rR|GG"}, [](Player& player) {
        give(kPropUndo, 0, 100);
        std::vector<Rows> earlier;
        for (const GridCell cell : {GridCell{0, 0}, {0, 1}, {1, 0}}) {
            // Put in front, so the board before the last move comes first, as the undos will bring
            // them back.
            earlier.insert(earlier.begin(), shownBoard());
            playCell(player, cell.row, cell.col);
        }
        // The fourth undo finds no move left, so the starting board stays and nothing is paid.
        earlier.push_back(earlier.back());
        for (int step = 0; const int price : {8, 10, 15, 0}) {
            EXPECT_EQ(costOf(player, [&] { player.tap("crazy/undo.png"); }), price);
            EXPECT_EQ(shownBoard(), earlier[step++]);
        }
        // The starting board has nine blocks, so more nodes would mean that an undo left some
        // twice.
        EXPECT_EQ(player.findAll<PStar>().size(), 9u);
    });
}

TEST_F(PuzzleProps, TheExchangeTradesOnlyThePuzzleStarsThatThereAre) {
    plant("awardStarsPuzzle", 55);
    play([](Player& player) {
        player.open("puzzle-exchange");
        const std::vector<Node*> offers = player.findAll("crazy/btn_exchange.png");
        const int hammers = g_mainLayer->getPropNum(kPropHammer);
        // Row 3 costs 60 and is refused at 55. Rows 0 and 1 take 20 and 30, and the 5 that remain
        // do not pay for row 0 again.
        for (const int row : {3, 0, 1, 0}) player.tap(offers.at(row));
        EXPECT_EQ(g_mainLayer->getPropNum(kPropHammer), hammers + 1);
    });
    withoutGame([] {
        EXPECT_EQ(settings::getInt("awardStarsPuzzle"), 5);
        EXPECT_EQ(settings::getInt("luckystars"), 20 + 3);
    });
}

TEST_F(PuzzleProps, TheExchangeTradesTheLastPuzzleStarsThatExactlyPayTheOffer) {
    struct Case {
        int row, price;
        PROPTYPE kind;
        int count;
    };
    play([](Player& player) {
        player.open("puzzle-exchange");
        const std::vector<Node*> offers = player.findAll("crazy/btn_exchange.png");
        for (const auto [row, price, kind, count] : {Case{0, 20, kPropLuckyStars, 3},
                                                     {1, 30, kPropHammer, 1},
                                                     {2, 45, kPropBrush, 1},
                                                     {3, 60, kPropLuckyStars, 12}}) {
            // Set to the very price each time, so that a trade which wanted more than that would
            // be refused.
            puzzleManager::getInstance()->puzzleStars = price;
            const int before = g_mainLayer->getPropNum(kind);
            player.tap(offers.at(row));
            EXPECT_EQ(puzzleManager::getInstance()->puzzleStars, 0) << "at " << price;
            EXPECT_EQ(g_mainLayer->getPropNum(kind), before + count) << "at " << price;
        }
    });
}

}  // namespace
