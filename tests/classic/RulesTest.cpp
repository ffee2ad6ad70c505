/*
 * Pins down the board rules and the scoring with small boards written as text, top row first, a
 * dot for an empty cell. gridOf turns the text into a grid, and the groups, moves, suggestions or
 * numbers that come back are compared with values worked out by hand. In a GridCell the first
 * number counts rows from the bottom and the second counts columns from the left.
 */
#include <gmock/gmock.h>

#include "classic/board/ClassicsScore.h"
#include "classic/board/Scoring.h"
#include "tests/classic/Boards.h"

using testing::ElementsAre;

namespace {

// Origins are emptied before a star lands, and colours come from the untouched board. In a single
// loop, a star landing on a cell that a later move leaves would be wiped again.
Rows afterMoves(const Rows& rows, std::vector<StarMove> (*rule)(const ColorGrid&)) {
    const ColorGrid before = gridOf(rows);
    const auto moves = rule(before);
    ColorGrid after = before;
    for (const StarMove& move : moves) after[cellIndex(move.from)].reset();
    for (const StarMove& move : moves) after[cellIndex(move.to)] = before[cellIndex(move.from)];
    return rowsOf(after);
}

TEST(ClassicRules, AGroupHangsTogetherBySidesAndNeverRoundTheEdge) {
    const ColorGrid grid = gridOf({"GR.......Y",  //
                                   "RGR.......",  //
                                   "RRG......R"});
    EXPECT_THAT(groupAt(grid, {0, 1}), ElementsAre(GridCell{1, 0}, GridCell{0, 0}, GridCell{0, 1}));
    // In a flat array of ten cells to a row, {0, 9} and {1, 0} are neighbours and both red, so a
    // search by index alone would join them.
    EXPECT_THAT(groupAt(grid, {0, 9}), ElementsAre(GridCell{0, 9}));
    EXPECT_THAT(groupAt(grid, {5, 5}), ElementsAre());
    EXPECT_FALSE(hasPoppableGroup(gridOf({"RG", "GR"})));
}

TEST(ClassicRules, AmongEqualGroupsTheHighestThenTheLeftmostIsTheLargest) {
    EXPECT_EQ(largestGroup(gridOf({"YGGBB", "RRPYP"})).front(), (GridCell{1, 1}));
    EXPECT_EQ(largestGroup(gridOf({"YGGBB", "RRRYP"})).front(), (GridCell{0, 0}));
}

TEST(ClassicRules, StarsPackDownAndColumnsPackLeftInOrder) {
    EXPECT_EQ(afterMoves({"R.", ".B", "G.", ".Y"}, fallingMoves), (Rows{"RB", "GY"}));
    EXPECT_EQ(afterMoves({"...G..", "R..B.Y"}, closingMoves), (Rows{".G.", "RBY"}));
    // A column as tall as the board moves whole, its top star too.
    const Rows tallColumn(kBoardSide, ".GB");
    EXPECT_EQ(afterMoves(tallColumn, closingMoves), Rows(kBoardSide, "GB"));
}

TEST(ClassicRules, ThePropsSuggestTheStarThatKeepsMostApart) {
    const ColorGrid grid = gridOf({"PYBY",  //
                                   "GRGB",  //
                                   "YGYP"});
    // The red star has green on three sides, at {1, 0}, {1, 2} and {0, 1}, so painting it green
    // joins four.
    EXPECT_EQ(brushSuggestion(grid), (GridCell{1, 1}));
    // Only the colour that would fall into the hole counts for the hammer.
    EXPECT_EQ(hammerSuggestion(grid), (GridCell{0, 0}));
    // Blue falls from {2, 2} into the hole, beside the blue star at {1, 1}.
    EXPECT_EQ(hammerSuggestion(gridOf({".PB", "YBG", "YYP"})), (GridCell{1, 2}));
}

TEST(ClassicRules, TargetsFollowTheSlotsCurve) {
    struct Case {
        int type, stage, target;
    };
    for (const auto [type, stage, target] : {Case{0, 1, 1000},
                                             {0, 9, 17680},
                                             {0, 10, 19800},
                                             {0, 79, 238530},
                                             {0, 80, 241530},
                                             {1, 9, 22000},
                                             {3, 10, 25000}}) {
        EXPECT_EQ(ClassicsScore(type).getClearScore(stage - 1), target) << "stage " << stage;
    }
}

TEST(ClassicRules, TheBonusFallsWithTheSquareOfWhatIsLeft) {
    // The figures fit 2000 - 20 * 9 * 9 = 380 and, with the flag, 2500 - 25 * 9 * 9 = 475. Eleven
    // stars would give 2500 - 3025, which is held at 0.
    EXPECT_EQ(stageBonus(9, false), 380);
    EXPECT_EQ(stageBonus(9, true), 475);
    EXPECT_EQ(stageBonus(11, true), 0);
}

TEST(ClassicRules, TheScoreLabelArrivesExactlyFromEitherSide) {
    const auto frames = [](double shown, int score) {
        int count = 0;
        // The comparison is exact, so a label that only came near the score would run into the
        // limit of 1000.
        for (; shown != score && count < 1000; ++count) shown = countTowards(shown, score);
        return count;
    };
    EXPECT_EQ(frames(0, 5), 57);
    EXPECT_EQ(frames(0, 5000), 227);
    EXPECT_EQ(frames(1500, 1000), 170);
}

TEST(ClassicRules, RevivesCostMoreLaterAndAgain) {
    struct Case {
        int stage, revives, cost;
    };
    for (const auto [stage, revives, cost] :
         {Case{4, 0, 6}, {5, 0, 8}, {12, 1, 13}, {12, 2, 16}, {12, 7, 20}, {99, 0, 44}, {250, 0, 46}}) {
        EXPECT_EQ(reviveCost(stage - 1, revives), cost) << "stage " << stage << ", revives " << revives;
    }
}

TEST(ClassicRules, TheSettlementPaysByBand) {
    for (const auto& [score, award] : {std::pair{-1, 1}, {9999, 2}, {10000, 3}, {304529, 8}, {304530, 10}}) {
        EXPECT_EQ(settlementAward(score), award) << score;
    }
}

}  // namespace
