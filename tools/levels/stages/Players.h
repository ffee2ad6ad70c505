#pragma once

#include <functional>

#include "stage/rules/StageBoard.h"
#include "tools/levels/Random.h"

/// Chooses the group to pop. No player sees the row that will rise, and none uses a prop.
using Player = std::function<stage::Cells(const stage::Board&, const STAGE_INFO&, int score)>;

/// Always pops the largest group, as the idle hint suggests.
stage::Cells greedyPlayer(const stage::Board& board, const STAGE_INFO& info, int score);

/// Tries every pop and judges the board that it leaves, saving a large group for the end when that is safe.
stage::Cells planningPlayer(const stage::Board& board, const STAGE_INFO& info, int score);

struct GameResult {
    bool cleared = false;
    int score = 0;
    int pops = 0;
};

/// Plays a new board until it is cleared or lost, or for `maxPops` pops.
GameResult playStage(const STAGE_INFO& info, const Player& player, Random& random, int maxPops);
