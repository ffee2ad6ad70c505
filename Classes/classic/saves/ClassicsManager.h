#pragma once

#include "classic/board/ClassicsScore.h"
#include "classic/saves/ClassicsData.h"

/// The four classic save slots. The first is the main menu's game; the others belong to the episode map.
class ClassicsManager {
public:
    /// Cleared whenever a plain game begins or is lost.
    static constexpr const char* kGiftUsedKey = "USE_5GIFT_SAME_KEY";
    /// The saved stage is being replayed after a revive.
    static constexpr const char* kRevivedKey = "UNLOCK_BUY_LIFE";

    static ClassicsManager& getInstance();

    /// Loads the slots, and then the hub's balance.
    void init();
    /// Takes the hub from the menu into a game. A slot with nothing to resume begins a new one.
    void startGame(int slot, bool resume);
    void saveGame(const ClassicsData& slot);
    const ClassicsScore& scoreCurveOf(const ClassicsData& slot) const { return curves_[slot.type]; }

    ClassicSlots slots;

private:
    static void beginNewGame();

    std::array<ClassicsScore, kClassicSlotCount> curves_;
};
