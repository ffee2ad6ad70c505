#pragma once

#include <string>
#include <vector>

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
