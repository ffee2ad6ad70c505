#pragma once

#include <optional>
#include <vector>

#include "puzzle/rules/PuzzleRules.h"
#include "tools/levels/Random.h"

using Taps = std::vector<GridCell>;

/// One cell of each group that can be popped, and each rocket.
Taps distinctTaps(const PStageData& board);

/// Whether the board is cleared by a player who taps anywhere that does something.
bool winsAtRandom(PStageData board, Random& random);

/// A short way to clear the board with no prop. The search looks at a few thousand boards for each tap, which
/// on a board of a dozen groups is all there are.
std::optional<Taps> solve(const PStageData& board);

/// Lets the blocks fall and the columns close.
void settle(PStageData& board);

/// One tap in one-tap mode: the group pops, or the rocket clears its line, and the board settles.
void play(PStageData& board, GridCell tap);
