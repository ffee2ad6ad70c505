#pragma once

#include <string>
#include <vector>

#include "puzzle/rules/PStageData.h"

/// The lower left of a board, top row first. Capitals are colours and small letters the same under ice; "#"
/// is a stone, "-" and "|" are rockets and "." is empty.
using Rows = std::vector<std::string>;

inline constexpr std::string_view kBlockLetters = ".BGPRYbgpry#-|";

inline PStageData boardOf(const Rows& rows) {
    PStageData board;
    for (int row = static_cast<int>(rows.size()) - 1; const std::string& letters : rows) {
        for (int col = 0; const char letter : letters) {
            board[{row, col++}] = static_cast<PStarType>(kBlockLetters.find(letter) - 1);
        }
        --row;
    }
    return board;
}

/// Without the empty rows at the top and the empty cells at the end of each row.
inline Rows rowsOf(const PStageData& board) {
    Rows rows;
    for (int row = kPuzzleSide - 1; row >= 0; --row) {
        std::string letters;
        for (int col = 0; col < kPuzzleSide; ++col) {
            letters += kBlockLetters[static_cast<int>(board[{row, col}]) + 1];
        }
        letters.erase(letters.find_last_not_of('.') + 1);
        if (!letters.empty() || !rows.empty()) rows.push_back(letters);
    }
    return rows;
}
