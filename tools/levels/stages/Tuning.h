#pragma once

#include <span>

#include "stage/rules/StageInfo.h"
#include "tools/levels/Random.h"

/// How one player fared on a stage, each as a share of all games.
struct Rates {
    double cleared = 0;
    double twoStars = 0;
    double threeStars = 0;
    /// The mean number of pops in a cleared game.
    double pops = 0;
};

/// A finished stage. Its rates come from other games than those that set its scores.
struct TunedStage {
    STAGE_INFO info;
    Rates greedy;
    Rates planner;
};

/// Makes the stage that follows `earlier`.
TunedStage tuneNextStage(std::span<const TunedStage> earlier, Random& random);
