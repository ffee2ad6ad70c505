#pragma once

#include <string>
#include <vector>

#include "puzzle/play/DororAvuruzScene.h"
#include "tests/support/Player.h"
#include "tools/drive/Screens.h"

/// The listed screens' names, one case each: ctest runs a case in a process of its own, so the screens of a
/// tour are spread over the cores.
inline std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const auto& [screen, opener] : drive::listedScreens()) names.push_back(screen);
    return names;
}

/// A screen's name as a case's: "puzzle-fail" is "puzzle_fail".
inline std::string caseName(std::string screen) {
    for (char& letter : screen) {
        if (letter == '-') letter = '_';
    }
    return screen;
}

/// Waits out a screen's coming in. A puzzle's pop-up opens only once its stars have fallen into place and
/// come to rest, and then pops in; a puzzle that opens with a pop-up up never comes to rest.
inline void settleScreen(Player& player) {
    constexpr double kComingIn = 2.5;
    constexpr double kFallingAtMost = 8;
    constexpr double kStep = 0.1;
    constexpr double kPoppingIn = 1.5;
    player.wait(kComingIn);
    const auto* puzzle = player.find<DororAvuruzScene>();
    if (puzzle == nullptr) return;
    for (double waited = 0; waited < kFallingAtMost && !puzzle->isAtRest(); waited += kStep)
        player.wait(kStep);
    player.wait(kPoppingIn);
}
