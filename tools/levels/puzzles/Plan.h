#pragma once

#include <optional>

#include "puzzle/rules/PuzzleRules.h"

enum class Feature { Ice, Stones, Rockets };

/// What a stage should be like.
struct Plan {
    int stage = 0;
    /// About how many games of random taps it takes to win one.
    double gamesPerWin = 1;
    /// How many different first taps there may be.
    int fewestGroups = 0;
    int mostGroups = 0;
    int colours = 0;
    bool ice = false;
    bool stones = false;
    bool rockets = false;
    /// What this stage is the first to show. It cannot be solved without.
    std::optional<Feature> lesson;
};

Plan planOf(int stage);
