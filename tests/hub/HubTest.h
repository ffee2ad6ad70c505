#pragma once

#include "classic/hub/MainLayer.h"
#include "tests/support/GameTest.h"

inline MainLayer& hub() {
    return *g_mainLayer;
}

/// Waits until a classic board has been dealt or restored and stands still.
inline void waitForBoard(Player& player) {
    player.waitUntil([] { return hub().getCurStateId() == StateId::Play && !hub().isBoardBusy; });
}

inline void startClassicGame(Player& player) {
    player.tap("menu_start.png");
    waitForBoard(player);
}
