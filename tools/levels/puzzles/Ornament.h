#pragma once

#include <vector>

#include "tools/levels/puzzles/Plan.h"
#include "tools/levels/Random.h"

/// A full board of a pattern whose right half mirrors its left.
PStageData weaveOrnament(const std::vector<PStarType>& colours, int style, Random& random);

/// An ornament cut to an outline and set with the ice, stones and rockets that the plan asks for.
PStageData designOrnament(const Plan& plan, Random& random);
