#pragma once

#include "app/Singleton.h"
#include "starunion/model/StarUnionPattern.h"
#include "starunion/rules/UnionRules.h"

class StarUnionPlayUI;

/// The mode's analytics events.
enum class statistics {
    StartScreenContinue = 0,
    NewGame = 1,
    Resume = 2,
    Leave = 3,
    Shop = 4,
    Pause = 5,
    Refresh = 6,
    LinesCleared = 7,  ///< With the number of lines.
    FinalScore = 8,    ///< With the score.
    Revives = 9,       ///< With the number of purchases.
    ContinueDeclined = 10,
    GameOverHome = 11,
    GameOverNewGame = 12,
    GameOverShop = 13,
    GuideBegun = 15,
    FillGuideBegun = 16,
    GuideFinished = 17,
    RewardTaken = 24,
    RewardDeclined = 25,
    StarsPaid = 26,
};

/// The mode's model: the board, the tray, the scores and the flags that its screens share.
class StarUnionManager {
public:
    static constexpr int kSlotCount = 3;
    static constexpr int kFullWeatherCharge = 12;

    /// At `cellIndex`; null while no play screen exists.
    std::array<Ref<StarUnionBlock>, kBoardCells> blocks;
    int curScore = 0;
    /// The game is saved only while this is not 0: it follows every gain, and clearing the save zeroes it.
    int saveableScore = 0;
    int highScore = 0;
    /// The line that the rain has just cleared.
    std::optional<union_rules::Line> rainLine;
    /// Props and revives bought in this game, which raise all their prices.
    int continueCount = 0;
    /// Pieces placed since the play screen was built.
    int placeCount = 0;

    Weak<StarUnionPlayUI> playUI;
    bool isModeEntered = false;
    /// The next play screen takes up the saved game.
    bool isResumeGame = false;
    bool isSoundOn = true;
    /// A panel, a dialog or the shop is up, or the game is over.
    bool isTouchLocked = false;
    /// A deal is under way.
    bool isRefreshing = false;
    bool isGuiding = false;
    bool isGameOverShown = false;
    /// The fill tutorial is due.
    bool isHasShowTianChong = false;
    int rewardAmount = 0;
    bool isRewardPending = false;

    // ---- The board and the tray (StarUnionManager.cpp) ----

    /// These two build the cells; the caller adds them to its layer.
    void createStarUnionBlocks();
    void initGameBySaveData();
    void reStartGame();
    /// Lets go of the cells and pieces of a play screen that has gone.
    void releaseGame();

    StarUnionBlock* blockAt(GridCell cell) const { return blocks[cellIndex(cell)]; }
    StarUnionBlock* findBlockAt(Vec2 point) const;
    union_rules::Occupancy occupancy() const;

    /// Null for an empty slot.
    Pattern* getCurrentPatternByIndex(int slot) const { return currentPatterns[slot].get(); }
    void setCurrentPattern(int slot, std::unique_ptr<Pattern> piece);
    void clearCurrentPatternById(int slot) { currentPatterns[slot].reset(); }
    void clearCurrentPattern() { currentPatterns = {}; }
    bool isTrayEmpty() const;

    /// Whether the piece fits anywhere.
    bool isUsePattern(const Pattern& piece) const;
    /// Despite its name, true while a move EXISTS. When none does, it locks the input and blinks the stars.
    bool isGameOver();

    void addScore(int points);
    /// Makes a higher score the best one, which clears the save, and says whether it did.
    bool compareScore();
    static void resetWeatherCharge();

    // ---- Clearing (Clearing.cpp) ----

    /// Wipes and scores the lines that the cells just filled have completed.
    void isBlocksHasRemove(std::span<StarUnionBlock* const> filled);
    void cleanOneStar(StarUnionBlock* block);
    /// Clears a random row, or column, that has a star. False when there is none.
    bool cleanOneRowOrCol(bool rows);
    /// Wipes the board from its middle outwards.
    void gameoverBlocksRemoveAction();

    // ---- Analytics (Statistics.cpp) ----

    static void statisticsData(statistics event, int value = 0);

private:
    StarUnionBlock* createBlockAtRow(int row, int col, StarUnionBlockColor color);
    void blocksBlinkAction();
    void wipeLine(union_rules::Line line, GridCell start);
    void chargeWeather(int lines);
    static void removeBlockPlayAudio(int lines);
    static void statisticsRemoveData(int lines);
    static void statisticsClearingScore(int score);

    std::array<std::unique_ptr<Pattern>, kSlotCount> currentPatterns;
};

inline StarUnionManager& starUnion() {
    return *Singleton<StarUnionManager>::get();
}
