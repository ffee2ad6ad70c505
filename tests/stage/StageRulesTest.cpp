/*
 * Checks the stage rules on boards written as text. Helpers turn the text into a board and, after
 * a deal or a set of moves, back into text to compare. The first string is the top row, while
 * cells count from the bottom as {row, column}; a lower-case letter is a stone of that colour.
 */
#include <gmock/gmock.h>

#include "tests/stage/BoardText.h"

using namespace stage;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Replaces chance with the last choice, so that three colours deal only B.
int highestRoll(int count) {
    return count - 1;
}

Rows after(const Rows& rows, const Moves& moves) {
    Board board = boardOf(rows);
    applyMoves(board, moves);
    return rowsOf(board);
}

TEST(StageRules, ABoardIsDealtInTheMiddleAndWithinItsLimits) {
    const auto deal = [](STAGE_INFO info) { return rowsOf(dealBoard(info, highestRoll)); };
    EXPECT_EQ(deal({.rows = 2, .cols = 4, .colours = 3}), (Rows{"...BBBB", "...BBBB"}));
    // A width of 7 fills columns 1 to 8, which keeps both margins equal, and no colours still
    // means one.
    EXPECT_EQ(deal({.rows = 1, .cols = 7, .colours = 0}), Rows{".RRRRRRRR"});
    EXPECT_EQ(deal({.rows = 1, .cols = 99, .colours = 99}), Rows{"PPPPPPPPPP"});
    EXPECT_EQ(deal({.rows = 1, .cols = 4, .colours = 1, .stones = 99}), Rows{"...rrrR"});
    EXPECT_THAT(deal({.rows = 99, .cols = 2, .colours = 1}), SizeIs(10));
}

TEST(StageRules, StonesJoinNoGroupButPropsHitThem) {
    const Board board = boardOf({"GRR", "RrB", "RRB"});
    // The stone cuts the R group down to three, yet magic takes all six cells of that colour, the
    // stone included.
    EXPECT_THAT(groupAt(board, {0, 0}), SizeIs(3));
    EXPECT_THAT(groupAt(board, {2, 0}), SizeIs(1));
    EXPECT_THAT(groupAt(board, {1, 1}), IsEmpty());
    EXPECT_THAT(magicCells(board, {0, 0}), SizeIs(6));
    EXPECT_THAT(rocketCells(board, {2, 1}), SizeIs(3));
    EXPECT_THAT(bombCells(board, {0, 0}), SizeIs(4));
    EXPECT_THAT(bombCells(board, {0, 1}), SizeIs(6));
}

TEST(StageRules, OfEqualGroupsTheHighestIsTheLargest) {
    EXPECT_EQ(largestGroup(boardOf({"YGG", "RRB"})).front(), (GridCell{1, 1}));
    EXPECT_THAT(largestGroup(boardOf({"rg"})), IsEmpty());
}

TEST(StageRules, StarsFallAndSlideOnlyWithinTheStage) {
    const Rows floating{"RG", ".b", "Y."};
    EXPECT_EQ(after(floating, fallMoves(boardOf(floating))), (Rows{"RG", "Yb"}));

    // The stage is columns 3 to 6, so the gap at 4 closes but the empty columns before 3 stay.
    const Rows gapped{"......G", "...R.BY"};
    EXPECT_THAT(slideMoves(boardOf(gapped), {.cols = 4}), IsEmpty());
    EXPECT_EQ(after(gapped, slideMoves(boardOf(gapped), {.cols = 4, .moveLeft = true})),
              (Rows{".....G", "...RBY"}));
}

TEST(StageRules, AStarAtOrAboveTheLimitCannotRise) {
    const Rows rows{"R", "GB", "YY"};
    // The R in row 2 would rise to row 3, which a limit of 4 allows and 3 does not. The bottom row
    // is left empty.
    EXPECT_EQ(after(rows, riseMoves(boardOf(rows), {.endRow = 4}).value()), (Rows{"R", "GB", "YY", ""}));
    EXPECT_FALSE(riseMoves(boardOf(rows), {.endRow = 3}));
    EXPECT_FALSE(riseMoves(boardOf(rows), {.endRow = 2}));
    EXPECT_FALSE(riseMoves(boardOf(Rows(10, "R")), {.endRow = 99}));
}

TEST(StageRules, DangerGrowsWithTheHeightOfAColumn) {
    for (const auto& [height, level] : {std::pair{4, 0}, {5, 1}, {7, 1}, {8, 2}}) {
        EXPECT_EQ(dangerLevel(boardOf(Rows(height, "R")), {.endRow = 10}, 0), level) << height;
    }
}

}  // namespace
