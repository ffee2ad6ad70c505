#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "stage/rules/StageBoard.h"

/// A board as text, top row first and from column 0: a colour's initial, in lower case for a stone, or ".".
using Rows = std::vector<std::string>;

inline constexpr std::string_view kColorInitials = "RGBYP";

inline stage::Board boardOf(const Rows& rows) {
    stage::Board board;
    for (GridCell cell : stage::kAllCells) {
        if (cell.row >= std::ssize(rows)) break;
        const std::string& row = rows.rbegin()[cell.row];
        if (cell.col >= std::ssize(row) || row[cell.col] == '.') continue;
        const auto color = kColorInitials.find(static_cast<char>(std::toupper(row[cell.col])));
        board[cell] = stage::Star{static_cast<BlockColor>(color), std::islower(row[cell.col]) != 0};
    }
    return board;
}

/// Empty cells at the end of a row are left out.
inline Rows rowsOf(const stage::Board& board) {
    Rows rows(stage::boardHeight(board));
    for (GridCell cell : stage::kAllCells) {
        if (!board[cell]) continue;
        const char initial = kColorInitials[static_cast<int>(board[cell]->color)];
        std::string& row = rows.rbegin()[cell.row];
        row.resize(cell.col, '.');
        row += board[cell]->stone ? static_cast<char>(std::tolower(initial)) : initial;
    }
    return rows;
}
