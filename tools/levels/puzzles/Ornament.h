#pragma once

#include "tools/levels/Random.h"
#include "tools/levels/puzzles/Plan.h"

/// A symmetrical pattern, cut to an outline and set with the ice, stones and rockets that the plan asks for.
PStageData designOrnament(const Plan& plan, Random& random);
