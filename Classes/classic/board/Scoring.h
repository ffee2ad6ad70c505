#pragma once

#include <limits>

#include "classic/board/BoardRules.h"

/// What the star at `popIndex` of a popping group adds; over a group of n these sum to `getScore(n)`.
constexpr int starScore(int popIndex) {
    return 10 * popIndex + 5;
}

/// What a group of stars is worth.
constexpr int getScore(int stars) {
    return 5 * stars * stars;
}

/// The bonus at the end of a stage: nothing from ten stars up, and a quarter more after a revive.
int stageBonus(int starsLeft, bool revived);
inline constexpr int kFullBonus = 2000;
inline constexpr int kFullRevivedBonus = 2500;

/// The most that one stage can add: the whole board as one group, then the bonus of a revive.
inline constexpr int kMostStagePoints = getScore(kBoardCells) + kFullRevivedBonus;
/// The last stage, from 0, through which a game's score is sure to fit in an int. A saved game beyond it was
/// not written by play.
inline constexpr int kLastStage = std::numeric_limits<int>::max() / kMostStagePoints - 1;

/// The most a game can hold by the end of the stage at `stageIndex`.
constexpr int mostScoreThrough(int stageIndex) {
    return (stageIndex + 1) * kMostStagePoints;
}
/// The part of the bonus that flows into the score in one frame.
int bonusInstalment(int bonusLeft);
/// The number on the score label one frame later.
double countTowards(double shown, int score);

/// Lucky stars for a revive; it grows with the stage and with the revives since the last cleared stage.
int reviveCost(int stageIndex, int revives);
/// The lucky stars that a lost game pays, before a video doubles them.
int settlementAward(int score);
