/*
 * Gives the classic tests a fixture that plays the real game through touches. A test either starts
 * a new game from the menu or has plantGame write an unfinished one into the save, which
 * resumeWith then continues. The static helpers read the live layer through g_mainLayer, so they
 * work only while a game is running. Touches count only on a board at rest, hence the waits
 * between the steps.
 */
#pragma once

#include "app/widgets/ZivarLoadingTips.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "classic/saves/ClassicsFile.h"
#include "classic/saves/ClassicsManager.h"
#include "rewards/station/StarGasStation.h"
#include "tests/classic/Boards.h"
#include "tests/support/GameTest.h"

/// A game as the last run left it.
struct SavedGame {
    // The top row comes first, so the last string is row 0.
    Rows board;
    int score = 0;
    int stage = 0;
    int scoreAtStageStart = 0;
};

/// Plays the classic game by touches, as a player too experienced to be interrupted by a new level.
class ClassicGame : public GameTest {
protected:
    ClassicGame() { plant("profile_level", 99); }

    static MainLayer& hub() { return *g_mainLayer; }
    static const ClassicsData& slot() { return ClassicsManager::getInstance().slots.front(); }
    static Rows board() { return rowsOf(hub().boardColors()); }
    static Vec2 at(int row, int col) { return MainLayer::originBlockPositionAtRow(row, col); }

    static void waitForState(Player& player, StateId state,
                             Player::Caller caller = Player::Caller::current()) {
        player.waitUntil([=] { return hub().getCurStateId() == state; }, Player::kPatienceSeconds, caller);
    }

    static void waitForRest(Player& player, Player::Caller caller = Player::Caller::current()) {
        player.waitUntil([] { return !hub().isBoardBusy && hub().isTouchEnabled(); },
                         Player::kPatienceSeconds, caller);
    }

    static void pressMenuButton(Player& player, std::string_view picture) {
        // Returns only after the menu state is left, so a later wait for Menu cannot be met by the
        // old one.
        player.tap(picture);
        player.waitUntil([] { return hub().getCurStateId() != StateId::Menu; });
    }

    static void startNewGame(Player& player) {
        pressMenuButton(player, "menu_start.png");
        waitForState(player, StateId::Play);
        waitForRest(player);
    }

    static void continueGame(Player& player) { pressMenuButton(player, "menu_resume.png"); }

    /// Taps the largest group until none is left, once the gift that some stages begin with is claimed.
    static void playStageOut(Player& player) {
        waitForRest(player);
        if (player.sees<StarGasStation>()) player.tap("get.png");
        // While input is locked or the toast is up, the first touch could be lost and the
        // assertion below would fail.
        player.waitUntil([&] { return !hub().inputLocked && !player.sees<ZivarLoadingTips>(); });
        // A failed wait does not leave this function, so HasFailure keeps the loop from running
        // on. The front of the group exists only while Play means that a group is left.
        while (hub().getCurStateId() == StateId::Play && !HasFailure()) {
            const auto [row, col] = largestGroup(hub().boardColors()).front();
            player.tap(at(row, col));
            ASSERT_TRUE(hub().isBoardBusy);
            waitForRest(player);
        }
    }

    void plantGame(const SavedGame& game) {
        withoutGame([&] {
            // Starts from the stored record, so fields that SavedGame lacks, such as props and
            // lucky stars, keep their values.
            ClassicsData data = ClassicsFile::getInstance().loadData().front();
            data.inProgress = true;
            data.state = ResumePoint::Play;
            data.cells = gridOf(game.board);
            data.score = game.score;
            data.stage = game.stage;
            data.stageOriginScore = game.scoreAtStageStart;
            ClassicsFile::getInstance().saveGame(data);
        });
    }

    /// Launches, continues the game and hands over once its board is at rest.
    void resumeWith(const SavedGame& game, const Play& body) {
        // The save has to be written before play launches the game that reads it.
        plantGame(game);
        play([&](Player& player) {
            continueGame(player);
            waitForRest(player);
            body(player);
        });
    }
};
