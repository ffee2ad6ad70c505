#pragma once

#include <optional>

#include "puzzle/rules/PStageData.h"
#include "tools/levels/Random.h"

/// The picture drawn for a stage, if it has one, before a backdrop that differs with each call.
std::optional<PStageData> designPicture(int stage, Random& random);
