#pragma once

#include "app/Singleton.h"
#include "puzzle/rules/PuzzleRules.h"

/// The player's progress through the puzzles, saved at every change.
class puzzleManager {
public:
    static constexpr int kEasyCount = kPuzzleCount;
    static constexpr int kHardCount = 0;
    static constexpr int kStageCount = kEasyCount + kHardCount;

    static puzzleManager* getInstance() { return Singleton<puzzleManager>::get(); }
    /// The tutorial has not been seen to its end.
    static bool isFirstPlay();
    static void finishFirstPlay();

    puzzleManager() { loadData(); }

    void loadData();
    void saveData() const;

    int stagesPassed() const { return easyPassed + hardPassed; }
    /// Every win earns a puzzle star, on a stage passed before too.
    void passStage(int stage);
    void setDoubleClick(bool twoTaps);
    /// False if there are not that many. Not flushed, so that it is saved together with what it buys.
    bool spendPuzzleStars(int count);

    /// Also the index of the next stage to play.
    int easyPassed = 0;
    int hardPassed = 0;
    int puzzleStars = 0;
    /// A group is selected by one tap and popped by a second.
    bool isDoubleClick = true;
};
