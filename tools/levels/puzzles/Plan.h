#pragma once

#include <optional>

#include "puzzle/rules/PuzzleRules.h"

enum class Feature { Stones, Rockets };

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
    /// What the stage must be unsolvable without. Ice needs no such proof: it always has to be broken.
    std::optional<Feature> needs;
};

Plan planOf(int stage);
