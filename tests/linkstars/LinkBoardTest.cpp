/*
 * Plays strokes on a 4 by 4 board without any graphics and compares the outcome with a picture in
 * letters. The fixture turns a string of directions into calls of follow() between beginStroke()
 * and endStroke(); leaving the stroke open matters, because a cut path can still grow back until
 * it ends. The last test checks how points map to cells.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "linkstars/rules/BoardLayout.h"
#include "linkstars/rules/LinkBoard.h"

namespace {

using Rows = std::vector<std::string>;

///  A  .  .  A       0  1  2  3
///  B  .  .  B       4  5  6  7
///  C  .  .  .       8  9 10 11
///  C  .  .  .      12 13 14 15
const LinkLevel kLevel{4, 4, {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11, 15, 14, 13, 12}}};

class LinkRules : public testing::Test {
protected:
    LinkRules() {
        board.onBreak = [this] { ++breaks; };
    }

    /// Moves the finger on: 'l', 'r', 'u' and 'd' are a cell each.
    void slide(std::string_view steps) {
        // Each comparison is 0 or 1, so 'l' gives (-1, 0) and 'd' gives (0, 1): columns grow to
        // the right and rows downwards.
        for (char step : steps) board.follow((step == 'r') - (step == 'l'), (step == 'd') - (step == 'u'));
    }

    // Leaves the stroke open, so that a test can look at the board in mid-stroke and slide on;
    // draw() also lifts the finger.
    void hold(int cell, std::string_view steps) {
        board.beginStroke(cell);
        slide(steps);
    }

    void draw(int cell, std::string_view steps) {
        hold(cell, steps);
        board.endStroke();
    }

    void hint() {
        board.drawHint();
        board.endStroke();
    }

    /// Cells on a path are small letters, and dots that no path touches are capitals.
    Rows picture() const {
        Rows rows(kLevel.rows);
        for (const LinkCell& cell : board.cells()) {
            // Colours count from 1, so colour 1 is 'a' or 'A'. For colour 0 the letter is
            // meaningless and the next line writes a dot instead.
            const char letter = static_cast<char>((cell.isOnPath() ? 'a' : 'A') + cell.lineColor - 1);
            rows[cell.row] += cell.lineColor == 0 ? '.' : letter;
        }
        return rows;
    }

    LinkBoard board{kLevel};
    int breaks = 0;
};

TEST_F(LinkRules, ACutPathGrowsBackAsTheStrokeRetreats) {
    draw(4, "rrr");
    hold(0, "rrd");
    EXPECT_EQ(picture(), (Rows{"aaaA", "bbaB", "C...", "C..."}));
    slide("l");
    EXPECT_EQ(picture(), (Rows{"aaaA", "baaB", "C...", "C..."}));
    slide("r");
    EXPECT_EQ(picture(), (Rows{"aaaA", "bbaB", "C...", "C..."}));
    slide("u");
    EXPECT_EQ(picture(), (Rows{"aaaA", "bbbb", "C...", "C..."}));
    // The stroke cut deeper into the same path on its second step, yet only one break is reported.
    EXPECT_EQ(breaks, 1);
}

TEST_F(LinkRules, ACutIsFinalOnceTheFingerLifts) {
    draw(4, "rrr");
    draw(0, "rrd");
    // Takes the first path back out of cell 6. The cell becomes empty, but the second path no
    // longer returns to it.
    draw(6, "u");
    EXPECT_EQ(picture(), (Rows{"aaaA", "bb.B", "C...", "C..."}));
    EXPECT_EQ(board.joinedCount(), 0);
}

TEST_F(LinkRules, TouchingAPathKeepsItsStartAndTouchingADotErasesIt) {
    draw(8, "rrrdlll");
    // A touch in the middle keeps cells 8, 9 and 10 and drops the rest; the touch on dot 12 below
    // starts the path afresh from that end.
    draw(10, "");
    EXPECT_EQ(picture(), (Rows{"A..A", "B..B", "ccc.", "C..."}));
    draw(12, "r");
    EXPECT_EQ(picture(), (Rows{"A..A", "B..B", "C...", "cc.."}));
}

TEST_F(LinkRules, APathEntersNoForeignDotAndStopsAtItsOwn) {
    draw(4, "ud");
    EXPECT_EQ(board.moveCount(), 0);
    draw(8, "du");
    EXPECT_EQ(picture(), (Rows{"A..A", "b..B", "c...", "c..."}));
    // Unlike the step up onto the starting dot before it, this step back from the reached dot
    // retreats, and dot 3 is free again.
    hold(0, "rrrl");
    EXPECT_EQ(picture()[0], "aaaA");
}

TEST_F(LinkRules, SlidingSidewaysOffAReachedDotTakesTheOtherWayRound) {
    draw(8, "rr");
    // From dot 7, reached from the left, a step down does not go to 11. The path returns to 6 and
    // turns down to 10 instead, cutting the other path there.
    draw(4, "rrrd");
    EXPECT_EQ(picture(), (Rows{"A..A", "bbbB", "ccb.", "C..."}));
}

TEST_F(LinkRules, ACornerTurnOntoItsOwnPathLeavesNoOrphans) {
    draw(4, "rdrdruu");
    ASSERT_EQ(board.joinedCount(), 1);
    // The same joined path 4, 5, 9, 10, 14, 15, 11, 7, then left: it backs to 11 and turns onto
    // its own cell 10. Cells 14, 15 and 11 must all be released with the loop.
    draw(4, "rdrdruul");
    EXPECT_EQ(picture(), (Rows{"A..A", "bb.B", "Cbb.", "C..."}));
}

TEST_F(LinkRules, ADiagonalDragGoesSidewaysFirstAndIsStoppedByADot) {
    hold(0, "");
    // One call moves one cell, here to 1. The later diagonal is blocked by dot 4 and does not fall
    // back to going down.
    board.follow(1, 1);
    slide("d");
    EXPECT_EQ(board.follow(-1, 1), LinkStep::Rejected);
    EXPECT_EQ(picture(), (Rows{"aa.A", "Ba.B", "C...", "C..."}));
}

TEST_F(LinkRules, AMoveIsCountedWhenTheColourChangesOrItsLastStepIsErased) {
    draw(0, "r");
    // Carrying on from the path's end is the same move. Redrawing the unfinished path from its dot
    // costs one, redrawing the finished path costs none, and another colour costs one.
    draw(1, "r");
    EXPECT_EQ(board.moveCount(), 1);
    draw(0, "rrr");
    EXPECT_EQ(board.moveCount(), 2);
    draw(0, "rrr");
    EXPECT_EQ(board.moveCount(), 2);
    draw(4, "r");
    EXPECT_EQ(board.moveCount(), 3);
}

TEST_F(LinkRules, JoiningEveryPairWinsWithoutAFullBoard) {
    draw(0, "rrr");
    draw(7, "lll");
    EXPECT_FALSE(board.isWon());
    draw(8, "d");
    EXPECT_TRUE(board.isWon());
    // Seven steps are drawn out of the solution's thirteen, and 7 * 100 / 13 is 53 in whole
    // numbers.
    EXPECT_EQ(board.getfg(), 53);
}

TEST_F(LinkRules, AHintDrawsEachUnjoinedPathOnceAndCutsWhatIsInItsWay) {
    draw(8, "d");
    draw(4, "rur");
    hint();
    EXPECT_EQ(picture(), (Rows{"aaaa", "bb.B", "c...", "c..."}));
    EXPECT_TRUE(board.isIntact(1));
    draw(0, "r");
    EXPECT_FALSE(board.isIntact(1));
    // The first path has had its hint, so although it is broken again the hint goes to the second.
    // The third was joined by hand, which leaves nothing to hint.
    hint();
    EXPECT_EQ(picture(), (Rows{"aa.A", "bbbb", "c...", "c..."}));
    EXPECT_FALSE(board.canHint());
}

TEST(LinkLayout, CellsShrinkWithTheBoardAndGapsBelongToNoCell) {
    const BoardLayout small(5, 5);
    EXPECT_NEAR(small.cellSize, 53.29, 0.01);
    EXPECT_NEAR(BoardLayout(14, 14).cellSize, 20.84, 0.01);
    // The origin is the board's centre with y upwards, so this point lies in the top left cell.
    // The middle cell reaches to about 26.6, which puts 28 in the gap beside it.
    EXPECT_EQ(small.cellAt({-112, 112}), 0);
    EXPECT_EQ(small.cellAt({28, 0}), std::nullopt);
}

}  // namespace
