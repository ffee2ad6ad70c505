#pragma once

#include <optional>

#include "tools/levels/puzzles/Plan.h"
#include "tools/levels/puzzles/Solver.h"

struct Puzzle {
    PStageData board;
    Taps solution;
    /// As measured by random play.
    double gamesPerWin = 0;
};

/// Whether an ornament has the planned number of groups, a fair share of each colour and few lone stars.
bool isWellComposed(const PStageData& board, const Plan& plan);

/// The board as a puzzle, if it is settled, solvable and as hard as planned.
std::optional<Puzzle> judge(const PStageData& board, const Plan& plan, Random& random);
