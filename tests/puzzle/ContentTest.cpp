/*
 * Parses the bundled stage files into one vector and judges the boards by plain functions: a full
 * search tells whether a board can be won, repeated random play how hard it is. Boards are passed
 * on as copies, so no search or game changes the loaded ones. Stages count from 1 and the vector
 * from 0, hence `stage - 1`. The random games run on fixed seeds, so that a failure can be
 * repeated.
 */
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "desktop/Options.h"
#include "puzzle/rules/PuzzleRules.h"
#include "tests/puzzle/Boards.h"
#include "tools/levels/Random.h"
#include "tools/levels/puzzles/Solver.h"

// The shipped puzzles, held to what the generator promises of them. The games here are played by the rules
// alone, as one-tap mode plays them, with the generator's own player and search; the replay of the stored
// solutions on the real screen (ProgressTest.cpp) shares none of its code.

namespace {

constexpr int kFirstIce = 11;
constexpr int kFirstStones = 21;
constexpr int kFirstRockets = 31;

PStageData afterTap(PStageData board, GridCell tap) {
    play(board, tap);
    return board;
}

/// How many games of random taps it takes to win one; none if it takes far more than the hardest puzzle.
std::optional<double> gamesPerWin(const PStageData& board, Random& random) {
    constexpr int kWins = 40;
    constexpr int kMostGamesPerWin = 2000;
    int games = 0;
    for (int wins = 0; wins < kWins; ++games) {
        // The limit is on all games together, 40 * 2000 = 80,000, so a board with 39 wins by then
        // still gives none.
        if (games == kWins * kMostGamesPerWin) return std::nullopt;
        wins += winsAtRandom(board, random);
    }
    return static_cast<double>(games) / kWins;
}

/// Whether any order of taps clears the board. `lost` holds the boards already known to be lost.
bool isSolvable(const PStageData& board, std::set<PStageData>& lost) {
    // The board passed in is not judged itself, only those one tap further on.
    for (const GridCell tap : distinctTaps(board)) {
        const PStageData next = afterTap(board, tap);
        const PGameResult verdict = verdictOf(next);
        if (verdict == PGameResult::Win) return true;
        // Different orders of taps often meet in the same board; looking it up first keeps the
        // search from going through it again.
        if (verdict == PGameResult::Open && !lost.contains(next) && isSolvable(next, lost)) return true;
        lost.insert(next);
    }
    return false;
}

bool isStone(PStarType type) {
    return type == PStarType::Stone;
}

bool isSolvableWithout(PStageData board, bool (*gone)(PStarType), PStarType replacement) {
    for (const GridCell cell : kPuzzleCells) {
        if (gone(board[cell])) board[cell] = replacement;
    }
    // Taking blocks out leaves holes, so the rest must fall and close up before the search starts.
    settle(board);
    std::set<PStageData> lost;
    return isSolvable(board, lost);
}

// With no such stage the result is one past the last, which then fails the comparison.
int firstStageWith(const std::vector<PStageData>& puzzles, bool (*holds)(PStarType)) {
    const auto found = std::ranges::find_if(
        puzzles, [&](const PStageData& board) { return std::ranges::any_of(board, holds); });
    return static_cast<int>(found - puzzles.begin()) + 1;
}

// Takes a copy because nth_element reorders it. Of ten values it returns index 5, the sixth
// smallest; the list must not be empty.
double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

class ShippedPuzzles : public testing::Test {
protected:
    ShippedPuzzles() {
        for (int stage = 1; stage <= kPuzzleCount; ++stage) {
            std::ostringstream text;
            // A file that cannot be opened leaves the text empty, which parses to an empty board.
            text << std::ifstream(desktop::bundledAssetFolder() / puzzleFileOf(stage)).rdbuf();
            puzzles.push_back(PStageData::parse(text.str()));
        }
    }

    std::vector<PStageData> puzzles;
};

TEST_F(ShippedPuzzles, TheFirstHasTheTutorialsFlagAndNoFirstTapEndsIt) {
    const PStageData& first = puzzles.front();
    const std::vector<GridCell> flag = groupAt(first, {7, 4});
    EXPECT_TRUE(isPlain(first[{7, 4}]));
    // Eight cells within two rows and four columns can only be the full rectangle.
    EXPECT_EQ(flag.size(), 8u);
    for (const GridCell cell : flag) {
        EXPECT_TRUE(cell.row >= 7 && cell.row <= 8 && cell.col >= 4 && cell.col <= 7);
    }
    for (const GridCell tap : distinctTaps(first)) {
        EXPECT_EQ(verdictOf(afterTap(first, tap)), PGameResult::Open) << tap.row << "," << tap.col;
    }
}

TEST_F(ShippedPuzzles, IceStonesAndRocketsComeInWithLessonsThatCannotBeLostNorWonWithoutThem) {
    EXPECT_EQ(firstStageWith(puzzles, isIced), kFirstIce);
    EXPECT_EQ(firstStageWith(puzzles, isStone), kFirstStones);
    EXPECT_EQ(firstStageWith(puzzles, isRocket), kFirstRockets);
    Random random(1);
    for (const int lesson : {kFirstIce, kFirstStones, kFirstRockets}) {
        for (int game = 0; game < 50; ++game)
            EXPECT_TRUE(winsAtRandom(puzzles[lesson - 1], random)) << lesson;
    }
    EXPECT_FALSE(isSolvableWithout(puzzles[kFirstStones - 1], isStone, PStarType::Empty));
    // Stones take the rockets' places, so the board keeps its shape and only the firing is lost.
    EXPECT_FALSE(isSolvableWithout(puzzles[kFirstRockets - 1], isRocket, PStarType::Stone));
}

// A lone star has no move, so every game is lost and the count runs up to its limit.
TEST(PuzzleHardness, APuzzleThatCannotBeWonIsToldNotWaitedFor) {
    PStageData lone;
    lone[{0, 0}] = PStarType::Blue;
    Random random(3);
    EXPECT_FALSE(gamesPerWin(lone, random));
}

TEST_F(ShippedPuzzles, GrowHarderAndEveryFifthIsHarderThanItsNeighbours) {
    Random random(2);
    std::vector<double> hardness;
    for (const PStageData& board : puzzles) {
        const std::optional<double> games = gamesPerWin(board, random);
        // Stops the test here, since the comparisons below index one value for each stage.
        ASSERT_TRUE(games) << "stage " << hardness.size() + 1 << " is hardly ever won";
        hardness.push_back(*games);
    }
    for (int stage = 5; stage <= kPuzzleCount; stage += 5) {
        SCOPED_TRACE(stage);
        EXPECT_GT(hardness[stage - 1], hardness[stage - 2]);
        // The last stage has no later neighbour, and reading one would run past the end.
        if (stage < kPuzzleCount) {
            EXPECT_GT(hardness[stage - 1], hardness[stage]);
        }
    }
    double previous = 0;
    for (auto ten = hardness.begin(); ten != hardness.end(); ten += 10) {
        const double typical = median({ten, ten + 10});
        EXPECT_GT(typical, previous) << "stages from " << ten - hardness.begin() + 1;
        previous = typical;
    }
    // Below 1.5 means that the 40 wins took fewer than 60 games.
    EXPECT_LT(hardness.front(), 1.5);
    // `previous` now holds the median of the last ten stages.
    EXPECT_GT(previous, 40);
}

}  // namespace
