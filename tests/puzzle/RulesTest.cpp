/*
 * Checks the reader of stage files and the rules on bare boards, with no screen. Rows are written
 * top first, while row 0 of a board is the bottom.
 */
#include <gtest/gtest.h>

#include "puzzle/rules/PuzzleRules.h"
#include "tests/puzzle/Boards.h"

namespace {

// Empty fields are skipped, text counts as 0, and numbers out of range give empty cells:
// 4294967299 must not wrap round to 3.
TEST(PuzzleFile, IsReadLenientlyAndWhatItDoesNotCoverIsEmpty) {
    // These 49 characters are still read; with one more the reading ends, and the "1" after it is
    // lost.
    const std::string longest = std::string(48, ' ') + "3";
    const struct {
        std::string text;
        Rows top;
    } cases[] = {
        {"0,1,2,3,4,5,9,10,11,12\r\n-1,3", {"BGPRYby#-|", ".R"}},
        {",,3,, 4x,star,\r\n", {"RYB"}},
        {"13,-2,99999999999999999999,4294967299,1", {"....G"}},
        {"3,3,3,3,3,3,3,3,3,3,4,4\n1", {"RRRRRRRRRR", "G"}},
        {longest + "\n " + longest + "\n1", {"R"}},
        {"0\n\n\n\n\n\n\n\n\n1\n2\n", {"B", "", "", "", "", "", "", "", "", "G"}},
    };
    for (auto [text, top] : cases) {
        // rowsOf keeps empty rows below the first filled one.
        top.resize(kPuzzleSide);
        EXPECT_EQ(rowsOf(PStageData::parse(text)), top) << text;
    }
}

TEST(PuzzleRules, BlocksFallAndThenColumnsCloseToTheLeft) {
    PStageData board = boardOf({"R..g.#",  //
                                "...B..",  //
                                "Y....."});
    // R, g, B and the stone fall.
    EXPECT_EQ(dropBlocks(board).size(), 4u);
    EXPECT_EQ(rowsOf(board), (Rows{"R..g", "Y..B.#"}));
    EXPECT_EQ(closeColumns(board).size(), 3u);
    EXPECT_EQ(rowsOf(board), (Rows{"Rg", "YB#"}));
}

TEST(PuzzleRules, AStageIsWonWithoutStarsAndLostWithoutAMove) {
    const std::pair<Rows, PGameResult> cases[] = {
        {{}, PGameResult::Win},
        {{"#-|"}, PGameResult::Win},
        {{"R|"}, PGameResult::Open},
        {{"r", "R"}, PGameResult::Open},
        {{"bg"}, PGameResult::Fail},
        {{"R##"}, PGameResult::Fail},
        {{"RG", "GR"}, PGameResult::Fail},
        {{"Y"}, PGameResult::Fail},
    };
    // Colours match through ice, but not diagonally.
    for (const auto& [rows, verdict] : cases) {
        EXPECT_EQ(verdictOf(boardOf(rows)), verdict) << testing::PrintToString(rows);
    }
}

}  // namespace
