/*
 * Decides whether a board is good enough to become a puzzle. isWellComposed only counts stars,
 * groups and ice, while judge plays many random games to measure the difficulty and then runs the
 * solver. The tests that reject a board come before the work that depends on them, and a board
 * that fails one yields no puzzle.
 */
#include "tools/levels/puzzles/Judge.h"

#include <algorithm>

namespace {

constexpr int kMostLoneStars = 8;
constexpr int kFewestOfAColour = 6;
constexpr double kLargestShareOfAColour = 0.5;
constexpr std::size_t kMostTaps = 20;

/// A round of random games, long enough for `wins` wins if the plan is met. The wins seen may be `leeway`
/// times more or fewer. Short rounds come first, to turn most boards away cheaply.
struct Round {
    int wins;
    double leeway;
};
// With a plan of 10 games per win, the first round plays up to 40 games and accepts 2 to 8 wins,
// as 4 / 2.1 is about 1.9 and 4 * 2.1 is 8.4.
constexpr Round kRounds[] = {{4, 2.1}, {24, 1.45}, {200, 1.18}};

std::optional<double> measure(const PStageData& board, double gamesPerWin, Random& random) {
    double measured = 0;
    for (const Round& round : kRounds) {
        const int games = static_cast<int>(round.wins * gamesPerWin);
        const double mostWins = round.wins * round.leeway;
        int wins = 0;
        // The round stops as soon as there are too many wins, since the board is then already
        // refused.
        for (int game = 0; game < games && wins <= mostWins; ++game) wins += winsAtRandom(board, random);
        // The lower bound is above zero, so a board without a win leaves here and the division
        // below is sound.
        if (wins > mostWins || wins < round.wins / round.leeway) return std::nullopt;
        // Each round replaces the figure of the one before, so the result rests on the longest
        // round alone.
        measured = static_cast<double>(games) / wins;
    }
    return measured;
}

/// The board with its stones taken out or its rockets turned to stone.
PStageData without(Feature feature, PStageData board) {
    for (const GridCell cell : kPuzzleCells) {
        PStarType& type = board[cell];

        if (feature == Feature::Stones && type == PStarType::Stone) type = PStarType::Empty;
        if (feature == Feature::Rockets && isRocket(type)) type = PStarType::Stone;
    }
    // Taking stones out can leave gaps, so the board is settled again before it goes to the
    // solver.
    settle(board);
    return board;
}

bool isSettled(const PStageData& board) {
    PStageData settled = board;
    settle(settled);
    return settled == board;
}

}  // namespace

bool isWellComposed(const PStageData& board, const Plan& plan) {
    std::array<int, kPuzzleColourCount> counts{};
    int stars = 0;
    int loneStars = 0;
    for (const GridCell cell : kPuzzleCells) {
        if (!isColoured(board[cell])) continue;
        // An iced star counts towards the colour beneath the ice.
        ++counts[static_cast<int>(thawed(board[cell]))];
        ++stars;
        loneStars += !isPlayable(board, cell);
    }
    // With 60 stars a fair share is 6 to 30 of a colour.
    const auto isFairShare = [&](int count) {
        return count >= kFewestOfAColour && count <= stars * kLargestShareOfAColour;
    };
    const int groups = static_cast<int>(distinctTaps(board).size());
    // The number of colours with a fair share must match the plan exactly, and ice must be present
    // just when the plan asks for it.
    return groups >= plan.fewestGroups && groups <= plan.mostGroups && loneStars <= kMostLoneStars &&
           std::ranges::count_if(counts, isFairShare) == plan.colours &&
           plan.ice == std::ranges::any_of(board, isIced);
}

std::optional<Puzzle> judge(const PStageData& board, const Plan& plan, Random& random) {
    if (!isSettled(board)) return std::nullopt;
    const std::optional<double> gamesPerWin = measure(board, plan.gamesPerWin, random);
    // If the plan needs a feature, the board is refused when it can also be solved without it.
    if (!gamesPerWin || (plan.needs && solve(without(*plan.needs, board)))) return std::nullopt;
    const std::optional<Taps> solution = solve(board);
    if (!solution || solution->size() > kMostTaps) return std::nullopt;
    return Puzzle{board, *solution, *gamesPerWin};
}
