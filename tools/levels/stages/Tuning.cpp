#include "tools/levels/stages/Tuning.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

#include "tools/levels/Output.h"
#include "tools/levels/stages/Campaign.h"
#include "tools/levels/stages/Players.h"

namespace {

constexpr int kTrialGames = 100;
constexpr int kGreedyGames = 2000;
constexpr int kPlannerGames = 300;
constexpr int kMaxPops = 60;
constexpr int kMaxAttempts = 500;

/// A stage that takes more pops than this drags.
constexpr double kLongestStage = 20;
constexpr double kRateTolerance = 0.025;
constexpr double kLeastThreeStarRate = 0.1;
constexpr int kScoreStep = 10;
/// A stage differs in width, colours or sliding from this many before it.
constexpr int kVariedRun = 2;

using Games = std::vector<GameResult>;

Games play(const STAGE_INFO& info, const Player& player, int count, Random& random) {
    Games games(count);
    for (GameResult& game : games) game = playStage(info, player, random, kMaxPops);
    return games;
}

Games clearsOf(Games games) {
    std::erase_if(games, [](const GameResult& game) { return !game.cleared; });
    return games;
}

int roundScore(int score) {
    return score / kScoreStep * kScoreStep;
}

/// The round score that this share of the games reached.
int scoreReachedBy(double share, Games games) {
    if (games.empty()) return 0;
    std::ranges::sort(games, std::greater{}, &GameResult::score);
    return roundScore(games[static_cast<std::size_t>(share * games.size())].score);
}

Rates ratesOf(const STAGE_INFO& info, const Games& games) {
    const Games clears = clearsOf(games);
    const double share = 1.0 / games.size();
    Rates rates;
    for (const GameResult& game : clears) {
        rates.cleared += share;
        if (info.starsFor(game.score) >= 2) rates.twoStars += share;
        if (info.starsFor(game.score) >= 3) rates.threeStars += share;
        rates.pops += static_cast<double>(game.pops) / clears.size();
    }
    return rates;
}

/// Without a target the greedy player goes on until it loses, so one batch of games rates every target.
void setTarget(STAGE_INFO& info, int index, int games, Random& random) {
    info.target = std::numeric_limits<int>::max();
    info.target = scoreReachedBy(plannedClearRate(index), play(info, greedyPlayer, games, random));
}

/// A stage ends with the pop that reaches its target, so the further stars rate that pop's overshoot: two
/// for a fair one, three for one halfway from the greedy player's luckiest to the planner's usual.
void setStarScores(STAGE_INFO& info, Random& random) {
    const Games greedy = clearsOf(play(info, greedyPlayer, kGreedyGames, random));
    const Games planner = clearsOf(play(info, planningPlayer, kPlannerGames, random));
    info.twoStarScore = std::max(scoreReachedBy(0.5, greedy), info.target + kScoreStep);
    const int savedUp = std::midpoint(scoreReachedBy(0.05, greedy), scoreReachedBy(0.5, planner));
    info.threeStarScore = std::max(roundScore(savedUp), info.twoStarScore + 2 * kScoreStep);
}

bool hasGoodLength(const Rates& rates, int index) {
    return rates.pops >= plannedPops(index) && rates.pops <= kLongestStage;
}

bool repeats(const STAGE_INFO& info, std::span<const TunedStage> earlier) {
    const auto look = [](const STAGE_INFO& of) { return std::tuple(of.cols, of.colours, of.moveLeft); };
    return std::ranges::any_of(earlier.last(std::min<std::size_t>(kVariedRun, earlier.size())),
                               [&](const TunedStage& other) { return look(other.info) == look(info); });
}

/// A few games weed out most shapes before the many that tune one.
bool isPromising(STAGE_INFO info, int index, Random& random) {
    setTarget(info, index, kTrialGames, random);
    return hasGoodLength(ratesOf(info, play(info, greedyPlayer, kTrialGames, random)), index);
}

TunedStage tune(STAGE_INFO info, int index, Random& random) {
    setTarget(info, index, kGreedyGames, random);
    setStarScores(info, random);
    return {info, ratesOf(info, play(info, greedyPlayer, kGreedyGames, random)),
            ratesOf(info, play(info, planningPlayer, kPlannerGames, random))};
}

bool meetsPlan(const TunedStage& stage, int index) {
    return hasGoodLength(stage.greedy, index) &&
           std::abs(stage.greedy.cleared - plannedClearRate(index)) <= kRateTolerance &&
           stage.planner.threeStars >= kLeastThreeStarRate;
}

}  // namespace

TunedStage tuneNextStage(std::span<const TunedStage> earlier, Random& random) {
    const int index = static_cast<int>(earlier.size());
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const STAGE_INFO shape = drawShape(index, random);
        if (repeats(shape, earlier) || !isPromising(shape, index, random)) continue;
        if (const TunedStage stage = tune(shape, index, random); meetsPlan(stage, index)) return stage;
    }
    giveUp(fmt::format("no board meets the plan for stage {}", index + 1));
}
