#pragma once

#include <vector>

#include "stage/rules/StageInfo.h"
#include "tools/levels/Random.h"

inline constexpr int kStageCount = 120;

/// How often the greedy player should clear the stage with this index.
double plannedClearRate(int index);

/// The fewest pops that clearing the stage with this index should take on average.
double plannedPops(int index);

/// A board for the stage with this index, from what the campaign has introduced by then. It has no scores.
STAGE_INFO drawShape(int index, Random& random);

/// The star gifts, spread over all the stars there are to earn.
std::vector<STAGEPOINT_INFO> planGifts();
