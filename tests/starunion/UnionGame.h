/*
 * Sets up and drives the star union mode for its tests. A save is built as text from a picture of
 * the board, written to disk and taken up through the menu; pieces are then dragged by slot and
 * cell. The finger's place is worked out from the live piece, so a game must be open before one is
 * dropped. The constructor plants the starting state, which a test may overwrite before it plays.
 */
#pragma once

#include "app/text/LanguageUtil.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MoreGameLayer.h"
#include "starunion/model/JsonFile.h"
#include "starunion/panels/StarUnionGameOverUI.h"
#include "starunion/panels/StarUnionPauseUI.h"
#include "starunion/play/StarUnionPlayUI.h"
#include "starunion/rules/PieceShapes.h"
#include "tests/support/GameTest.h"

/// A board from the bottom row up: "." is an empty cell and a digit a colour. Missing rows are empty.
using Rows = std::vector<std::string>;
using Tray = std::array<int, StarUnionManager::kSlotCount>;

enum PieceId : int {
    kSingle = 0,
    kLyingFive = 1,
    kLyingTwo = 3,
    kSquare = 7,
    kLargeSquare = 14,
    kNone = kEmptySlotId
};

// Matches the game's own text down to the line breaks, since tests compare saves byte for byte.
// Each row given needs kBoardSide characters, because the index into it is not checked.
inline std::string saveText(const Rows& rows, Tray tray, int score, int best = 0) {
    std::string cells;
    // Cells are stored column by column from the bottom, so {2, 1} is entry 12, counted from 0.
    // Colour 9 marks an empty cell.
    for (std::size_t col = 0; col < kBoardSide; ++col) {
        for (std::size_t row = 0; row < kBoardSide; ++row) {
            const char mark = row < rows.size() ? rows[row][col] : '.';
            cells +=
                fmt::format("{}{{\"color\":{}}}", cells.empty() ? "" : ",", mark == '.' ? 9 : mark - '0');
        }
    }
    return fmt::format(
        "{{\"highscore\":{},\"ishassave\":1,\"curscore\":{},\"alternative\":[{{\"id\":{}}},{{\"id\":{}}},"
        "{{\"id\":{}}}]\n,\"block\":[{}]\n}}",
        best, score, tray[0], tray[1], tray[2], cells);
}

inline std::string clearedText(int best) {
    return fmt::format(R"({{"highscore":{},"ishassave":0}})", best);
}

/// Room for single stars only.
inline Rows chequeredBoard() {
    // A cell is empty where row and column add up to an even number, so no two empty cells share a
    // side.
    Rows rows;
    for (int row = 0; row < kBoardSide; ++row) rows.push_back(row % 2 ? "1.1.1.1.1." : ".2.2.2.2.2");
    return rows;
}

inline Vec2 slotPlace(int slot) {
    return StarUnionPlayUI::trayCentre() + Vec2{(slot - 1) * 96, 0};
}

/// Where the finger holds a slot's piece over `anchor`.
inline Vec2 fingerFor(int slot, GridCell anchor) {
    // A held piece floats above the finger by half its height and 15 more. The slot must not be
    // empty, as its pattern would be null.
    return StarUnionBlock::centreOf(anchor) -
           Vec2{0, starUnion().getCurrentPatternByIndex(slot)->size.height / 2 + 15};
}

inline void dropPiece(Player& player, int slot, GridCell anchor) {
    player.drag(slotPlace(slot), fingerFor(slot, anchor));
}

inline void dropFill(Player& player, GridCell cell) {
    player.drag(player.find("tianchong.png")->getPosition(), StarUnionBlock::centreOf(cell) - Vec2{0, 35});
}

inline void waitForDeal(Player& player) {
    player.waitUntil([] { return !starUnion().isRefreshing; });
}

inline int filledCells() {
    return static_cast<int>(starUnion().occupancy().count());
}

/// A player who has seen both tutorials, and has 50 lucky stars and no props.
class UnionGame : public GameTest {
protected:
    static constexpr const char* kSave = "starsavedata.json";

    UnionGame() {
        // A test that wants a tutorial undoes its mark after this has run.
        saves.write("newguide.json", R"({"newguide":1004})");
        plant("point_click_showguide", 1);
        plant("isFirstPlay", 1);
        plant("sound_save", 1);
        plant("luckystars", 50);
        plant("pack_4", 0);
        plant("pack_10", 0);
    }

    // With a usable save this brings up a question; without one, play starts directly.
    static void tapModeRow(Player& player) {
        director().pushScene(Scene::create(make<MoreGameLayer>()));
        player.waitForScene();
        player.tap("moregame_0.png");
    }

    /// Takes up the stored game through the modes hub's question.
    void resume(const Play& body) {
        play([&](Player& player) {
            tapModeRow(player);
            player.wait(0.5);
            // This button exists only if the save was accepted, so resume needs a valid one.
            player.tap(localized("confirm"));
            player.waitFor("su_playuipausebtn.png");
            body(player);
        });
    }

    void resumeWith(const std::string& save, const Play& body) {
        saves.write(kSave, save);
        resume(body);
    }
};
