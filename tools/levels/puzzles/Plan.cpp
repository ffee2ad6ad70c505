#include "tools/levels/puzzles/Plan.h"

namespace {

/// Each of these stages is a lesson that cannot be lost.
constexpr int kFirstIce = 11;
constexpr int kFirstStones = 21;
constexpr int kFirstRockets = 31;

constexpr double kGrowthPerStage = 1.053;
constexpr double kHardFactor = 2.2;

double gamesPerWinAt(int stage) {
    double games = isHardPuzzle(stage) ? kHardFactor : 1;
    for (int earlier = 1; earlier < stage; ++earlier) games *= kGrowthPerStage;
    return games;
}

/// A feature is practised for four stages after its lesson, then comes back every `period` stages.
bool showsAt(int stage, int first, int period) {
    return stage >= first && (stage < first + 5 || (stage - first) % period == 0);
}

}  // namespace

Plan planOf(int stage) {
    if (stage == kFirstIce) return {.stage = stage};
    if (stage == kFirstStones) return {.stage = stage, .needs = Feature::Stones};
    if (stage == kFirstRockets) return {.stage = stage, .needs = Feature::Rockets};
    const int groups = 4 + stage / 10 + (isHardPuzzle(stage) ? 1 : 0);
    return {.stage = stage,
            .gamesPerWin = gamesPerWinAt(stage),
            .fewestGroups = groups - 1,
            .mostGroups = groups + 3 + stage / 25,
            .colours = 3 + (stage > 50 || (stage % 3 != 0 && stage > 4)) + (stage % 3 == 1 && stage > 30),
            .ice = showsAt(stage, kFirstIce, 3),
            .stones = showsAt(stage, kFirstStones, 4),
            .rockets = showsAt(stage, kFirstRockets, 7)};
}
