/*
 * Turns puzzle boards into text and back. Reading cuts the text into lines and each line into
 * values, starting with row 9 at the top and ending with row 0. Writing goes through the rows in
 * the same order.
 */
#include "puzzle/rules/PStageData.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// A longer line ends the reading.
constexpr std::size_t kLongestLine = 49;

/// Takes the text up to the next `separator` off the front of `text`.
std::string_view takeUntil(std::string_view& text, char separator) {
    // With no separator left, `find` gives npos: the piece is then the whole rest, and the `min`
    // below keeps the cut within the text.
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

PStarType typeFrom(std::string_view value) {
    const long number = std::strtol(std::string(value).c_str(), nullptr, 10);
    const bool known = number >= 0 && number <= static_cast<int>(PStarType::ColumnRocket);
    return known ? static_cast<PStarType>(number) : PStarType::Empty;
}

}  // namespace

PStageData PStageData::parse(std::string_view text, void (*echo)(std::string_view line)) {
    PStageData board;
    for (int row = kPuzzleSide - 1; row >= 0 && !text.empty(); --row) {
        std::string_view line = takeUntil(text, '\n');
        // The length still counts a trailing '\r' here.
        if (line.size() > kLongestLine) break;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (echo) echo(line);
        for (int col = 0; col < kPuzzleSide && !line.empty();) {
            const std::string_view value = takeUntil(line, ',');
            // An empty value takes no column: "3,,5" fills columns 0 and 1.
            if (!value.empty()) board[{row, col++}] = typeFrom(value);
        }
    }
    return board;
}

std::string PStageData::toText(char separator) const {
    std::string text;
    for (int row = kPuzzleSide - 1; row >= 0; --row) {
        for (int col = 0; col < kPuzzleSide; ++col) {
            text += std::to_string(static_cast<int>((*this)[{row, col}]));
            text += col + 1 < kPuzzleSide ? separator : '\n';
        }
    }
    return text;
}

std::string puzzleFileOf(int stage) {
    return "puzzles/jmstage" + std::to_string(stage) + ".csv";
}
