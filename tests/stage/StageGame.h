#pragma once

#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"
#include "tests/stage/BoardText.h"
#include "tests/support/GameTest.h"

/// Plays the stage mode by touches.
class StageGame : public GameTest {
protected:
    static GameManager& model() { return *GameManager::get(); }
    static Rows board() { return rowsOf(model().layout()); }

    /// Replaces the game's stages. Each line is rows, cols, end row, target, colours, stones, the scores for
    /// two and three stars, and whether stars slide.
    void useStages(const std::string& lines) { saves.write("stageData.csv", "header\n" + lines); }

    static void openStageSelect(Player& player);
    /// From the stage select.
    static void openStage(Player& player, int number);
    /// From the main menu to the first stage, whose stars are replaced by these.
    static void startWith(Player& player, const Rows& rows);
    static void deal(Player& player, const Rows& rows);

    /// Waits until the board takes a tap again or the stage has ended.
    static void settle(Player& player);
    static void tapCell(Player& player, GridCell cell);
    static void pop(Player& player, GridCell cell);
    /// Arms a prop, aims it at the cell and fires it.
    static void useProp(Player& player, const StageProp& prop, GridCell cell);
    static int selectedStars(const Player& player);
};
