/*
 * Gives the puzzle tests their fixture and short ways to read and tap the board on screen.
 * playBoard starts the game on a folder of assets with its own first stage and hands over to the
 * test once that board is at rest. The free functions reach the screen through its static pointer,
 * so they may be called only while a puzzle is up.
 */
#pragma once

#include "app/text/LanguageUtil.h"
#include "classic/hub/MainLayer.h"
#include "desktop/Options.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "tests/puzzle/Boards.h"
#include "tests/support/GameTest.h"

inline DororAvuruzScene& screen() {
    return *DororAvuruzScene::_instance;
}

inline Rows shownBoard() {
    return rowsOf(screen().getSnap());
}

inline void tapCell(Player& player, int row, int col) {
    // Cells are named row first, but this call takes the column first.
    player.tap(PStar::xy2Position(col, row));
}

inline void waitForRest(Player& player) {
    // The move that ends a stage may lead straight to the result, so a finished game ends the wait
    // too.
    player.waitUntil([] { return screen().isAtRest() || screen().state() == PGameState::Finished; });
}

inline void playCell(Player& player, int row, int col) {
    tapCell(player, row, col);
    waitForRest(player);
}

/// A player who has seen the tutorial and pops with one tap.
class PuzzleGame : public GameTest {
protected:
    PuzzleGame() {
        plant("isfirstplaypuzzle", 0);
        plant("isDoubleClickPuzzle", 0);
    }

    static void enterStage(Player& player, int stage) {
        director().pushScene(DororAvuruzScene::scene(stage));
        player.waitForScene();
        waitForRest(player);
    }

    /// Plays `rows` in place of the first stage.
    void playBoard(const Rows& rows, const Play& body) {
        // Has to outlive the call of play below, which runs the game on it.
        const TempFolder assets;
        for (const auto& entry : std::filesystem::directory_iterator(desktop::bundledAssetFolder())) {
            const std::filesystem::path name = entry.path().filename();
            // The puzzles need a real folder: through a link, the write below would land in the
            // bundled assets.
            if (name != "puzzles") std::filesystem::create_symlink(entry, assets.path() / name);
        }
        std::filesystem::create_directory(assets.path() / "puzzles");
        assets.write(puzzleFileOf(1), boardOf(rows).toText(','));
        Launch options = launch;
        options.assets = assets.path();
        play(options, [&](Player& player) {
            enterStage(player, 1);
            body(player);
        });
    }
};
