#include "tools/levels/puzzles/Plan.h"

namespace {

constexpr int kFirstIce = 11;
constexpr int kFirstStones = 21;
constexpr int kFirstRockets = 31;

constexpr double kGrowthPerStage = 1.053;
constexpr double kHardFactor = 2.2;
constexpr double kLessonGamesPerWin = 1.8;

double gamesPerWinAt(int stage) {
    double games = isHardPuzzle(stage) ? kHardFactor : 1;
    for (int earlier = 1; earlier < stage; ++earlier) games *= kGrowthPerStage;
    return games;
}

/// A feature is practised for four stages after its lesson, then comes back every `period` stages.
bool showsAt(int stage, int first, int period) {
    return stage >= first && (stage < first + 5 || (stage - first) % period == 0);
}

Plan lessonPlan(int stage, Feature lesson) {
    return {.stage = stage,
            .gamesPerWin = kLessonGamesPerWin,
            .fewestGroups = 3,
            .mostGroups = 7,
            .colours = 3,
            .ice = lesson == Feature::Ice,
            .stones = lesson == Feature::Stones,
            .rockets = lesson == Feature::Rockets,
            .lesson = lesson};
}

}  // namespace

Plan planOf(int stage) {
    if (stage == kFirstIce) return lessonPlan(stage, Feature::Ice);
    if (stage == kFirstStones) return lessonPlan(stage, Feature::Stones);
    if (stage == kFirstRockets) return lessonPlan(stage, Feature::Rockets);
    const int groups = 4 + stage / 10 + (isHardPuzzle(stage) ? 1 : 0);
    return {.stage = stage,
            .gamesPerWin = gamesPerWinAt(stage),
            .fewestGroups = groups - 1,
            .mostGroups = groups + 3 + stage / 25,
            .colours = 3 + (stage % 3 != 0 && stage > 5) + (stage % 3 == 1 && stage > 30),
            .ice = showsAt(stage, kFirstIce, 3) || stage == kPuzzleCount,
            .stones = showsAt(stage, kFirstStones, 4),
            .rockets = showsAt(stage, kFirstRockets, 7)};
}
