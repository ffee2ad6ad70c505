/*
 * Reads the stored taps of a stage from a text file that has one line for each stage, with a tap
 * written as row, comma, column.
 */
#pragma once

#include <sstream>
#include <vector>

#include "app/FloodFill.h"
#include "app/Prelude.h"
#include "app/text/Strings.h"
#include "engine/io/Files.h"

/// The taps that solve a puzzle without a prop.
inline std::vector<GridCell> solutionOf(int stage) {
    const std::string solutions = files::read("../tests/data/puzzle_solutions.txt").value();
    std::istringstream line(stringSplit(solutions, '\n').at(stage - 1));
    std::vector<GridCell> taps;
    GridCell tap;
    for (char comma; line >> tap.row >> comma >> tap.col;) taps.push_back(tap);
    return taps;
}
