#pragma once

#include "app/Prelude.h"
#include "app/ShowPopupOne.h"
#include "app/Singleton.h"
#include "stage/model/EBlock.h"
#include "stage/rules/StageBoard.h"

class EndlessLayer;

/// The stage mode's model: its tables, the player's progress, and the board of the stage in play.
class GameManager : public Singleton<GameManager>, public ShowPopupOne {
public:
    // ---- Tables and progress (Progress.cpp) ----

    std::vector<STAGE_INFO> stages;
    std::vector<STAGEPOINT_INFO> gifts;
    /// The stage in play. A clear moves it on, so after the last stage it is the stage count.
    int stageIndex = 0;
    /// The highest stage index that may be played.
    int unlockedStage = 0;

    GameManager() { Init(); }

    int stageCount() const { return static_cast<int>(stages.size()); }
    /// The stage in play, or the nearest that there is.
    const STAGE_INFO& stageInfo() const { return infoOf(stageIndex); }
    int getRuleRows() const { return stageInfo().startRows(); }
    int getRuleCols() const { return stageInfo().width(); }
    int getEndRows() const { return stageInfo().heightLimit(); }
    int getClearScore() const { return stageInfo().target; }

    int getStageStars(int index) const;
    /// The stars that the score earns on the stage just cleared.
    int getCurStageStars() const { return infoOf(stageIndex - 1).starsFor(score); }
    int getStageAllStars() const;
    /// Keeps the score as the best of the stage in play when it beats the stored one.
    void recordScore();
    int getStageMaxStars() const { return kStarsPerStage * stageCount(); }
    std::string getRandomTips() const;

    bool isGiftClaimed(int index) const { return (claimedGifts_ >> index & 1) != 0; }
    void claimGift(int index);
    bool hasGiftToClaim() const;

    void saveGame();

    // ---- A visit and its stages (GameManager.cpp) ----

    int score = 0;
    /// The best score of a single stage in this visit.
    int bestScore = 0;
    /// Taps, gravity and rising rows stop while this is set.
    bool stageOver = false;
    bool stageCleared = false;
    /// Seconds until the last row of a cleared stage has popped.
    float clearCountdown = 0;
    /// The danger lines may be out of date.
    bool boardChanged = true;
    /// The next visit goes on from "e_save.dat".
    bool resumeRequested = false;

    /// Attaches the play layer, or detaches it when null. The board starts empty either way.
    void setCurLayer(EndlessLayer* layer);
    EndlessLayer* getCurLayer() const { return layer_; }
    void resetGame();
    void resetStage();
    /// False, and nothing changed, without a sound saved game.
    bool resumeGame();
    /// Lets a lost stage go on without its highest rows.
    void rescue();
    /// Leaves the mode from the result pop-up.
    void ToGameOver();
    void leavePlayLayer();
    void setShowPopup(bool shown) override;

    // ---- The board (Board.cpp) ----

    static Vec2 originEBlockPositionAtRow(int row, int col);
    void createBlocks();
    /// Replaces the stars by those of a layout, which drop in from above.
    void dropIn(const stage::Board& layout, float rowSpacing = 32);
    /// The stars as the rules see them. A moving star already holds the cell that it is moving to.
    stage::Board layout() const;
    EBlock* blockAt(GridCell cell) const { return board_[cell]; }
    EBlock* findBlockAt(Vec2 point) const;
    /// True when no star is moving, popping or bouncing.
    bool isBlocksNormal() const;
    /// The danger level of a column, from 0 to 2.
    int numOfColumnStars(int col) const { return stage::dangerLevel(layout(), stageInfo(), col); }

    // ---- Every frame (Settling.cpp) ----

    void update(float seconds);
    /// Pops the highest rows, without points.
    void clearByRows(int count);

    // ---- Taps and the idle hint (Tap.cpp) ----

    void TouchBegan(const Touch& touch);
    /// Hides every outline and forgets every mark, and the target of a prop.
    void clearSelection();
    /// A new wait for the hint begins. The stars of the last one stop pulsing, but keep their marks.
    void BeginAILogic();
    /// Ends the hint and the selection, which would pass for the target of the prop being armed.
    void StopAILogic();
    /// Makes the largest group pulse. False when there is none to show yet.
    bool handleAILogic();

    // ---- Props (Aiming.cpp) ----

    /// A random star below the top row, or null.
    EBlock* getOneBlock() const;
    /// Takes a tap on a star, or on none, for the armed prop.
    void handleProp(EBlock* star);

private:
    using Stars = std::vector<EBlock*>;

    void Init();
    void loadUnlocks();
    void loadBestScores();
    void saveBestScores() const;
    const STAGE_INFO& infoOf(int index) const;

    void startAfresh();

    static int roll(int count) { return static_cast<int>(lrand48() % count); }
    STAGE_INFO dealingRules() const;
    /// The star starts `height` above its cell and sets off after `wait`.
    void createBlockAtRow(GridCell cell, stage::Star star, float height, float wait);
    void removeBlock(EBlock& star);
    void removeAllBlocks();
    void moveBlocks(const stage::Moves& moves, float wait, bool bounce);
    Stars allStars() const;
    Stars starsAt(const stage::Cells& cells) const;

    void updateBlocks(float seconds);
    void playLandingSound();
    void pop(EBlock& star);
    void checkBlanks();
    void fillEmptyColumns();
    bool checkAddStage();
    void addBlocksRow();

    void tapStar(EBlock& star);
    Stars visitSameBlocksAtRow(GridCell cell, int mark);
    static void shuffle(Stars& stars);
    void popInTurn(const Stars& stars);
    void hideOutlines();
    void clearMarks();
    void stopPulsing();

    void handleBoom(EBlock* star);
    void handleRocket(EBlock* star);
    void handleMagic(EBlock* star);
    void visitBoom(EBlock& target, bool fire);
    void visitRocket(EBlock& target, bool fire);
    void visitMagic(EBlock& target, bool fire);
    /// Pops the stars that the armed prop hits from `target`, or only shows them.
    void strike(EBlock& target, const Stars& stars, bool fire);

    Weak<EndlessLayer> layer_;
    /// The stars belong to the play layer.
    stage::Grid<EBlock*> board_;
    Weak<EBlock> propTarget_;
    /// A row rises once the board has settled.
    bool newRowPending_ = false;
    float startFallDelay_ = 0.2F;
    int frame_ = 0;
    int lastLandingFrame_ = 0;

    std::vector<std::int32_t> bestScores_;
    /// Stages passed before scores were kept count one star each.
    int oldStarsCount_ = 0;
    std::uint32_t claimedGifts_ = 0;
    std::vector<std::string> tips_;
};
