#pragma once

#include "classic/board/BoardRules.h"

/// Where a saved game goes on. Save files hold these numbers, which are the ids of the two states.
enum class ResumePoint { None, StageIntro, Play };

/// One save slot of the classic game.
struct ClassicsData {
    /// The number of the slot's file and of its database row, from 1.
    int id = 0;
    /// The slot's place in the list, which also picks its target curve.
    int type = 0;

    // Kept in the slot's file.
    int stage = 0;
    int score = 0;
    ResumePoint state = ResumePoint::None;
    int bestScore = 0;
    int maxStage = 0;
    /// The episode map may not start this slot yet.
    bool locked = true;
    bool inProgress = false;
    ColorGrid cells{};

    // Kept in the slot's database row.
    /// The score that a revive goes back to.
    int stageOriginScore = 0;
    int hammerIndex = 0;
    int shuffleIndex = 0;
    int selectColorIndex = 0;
    int fillColorIndex = 0;

    bool operator==(const ClassicsData&) const = default;
};

inline constexpr int kClassicSlotCount = 4;
using ClassicSlots = std::array<ClassicsData, kClassicSlotCount>;
