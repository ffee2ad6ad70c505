/*
 * Reads comma-separated text into rows of strings, which may differ in length. openFile hands the
 * bytes to parse, which replaces the old table, removes the mask if the trailer is there, and cuts
 * the text into lines and then fields. Lines are cut before quotes are looked at, so a quoted
 * field cannot hold a line break, and empty lines get no row.
 */
#include "stage/data/HCSVFile.h"

#include "app/GameConfig.h"
#include "app/Prelude.h"
#include "app/text/Strings.h"

namespace {

constexpr char kSeparator = ',';
constexpr char kQuote = '"';

void applyMask(std::string& bytes, std::size_t mask) {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ mask);
}

/// A scrambled file ends in the masked tag and a masked NUL; the mask of its body depends on its length.
void unscramble(std::string& contents) {
    std::string trailer = gameConfig().tableTag + '\0';
    applyMask(trailer, gameConfig().tableMask);
    if (!contents.ends_with(trailer)) return;
    contents.resize(contents.size() - trailer.size());
    // The mask uses the length without the trailer, so the cut has to come first.
    applyMask(contents, gameConfig().tableMask ^ contents.size());
}

/// Takes the quoted part off the front of the line. Two quotes inside it stand for one.
std::string takeQuoted(std::string_view& line) {
    std::string text;
    line.remove_prefix(1);
    // From "a ""b""",c this takes a "b" and leaves ,c in the line. Without a closing quote it
    // takes the rest of the line.
    while (!line.empty()) {
        const char next = line.front();
        line.remove_prefix(1);
        if (next == kQuote) {
            if (!line.starts_with(kQuote)) break;
            line.remove_prefix(1);
        }
        text += next;
    }
    return text;
}

std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    while (true) {
        std::string& field = fields.emplace_back(line.starts_with(kQuote) ? takeQuoted(line) : "");
        const std::size_t end = line.find(kSeparator);
        // Text between a closing quote and the comma is joined on: "a"b,c gives ab and c. A line
        // that ends in a comma gets a last, empty field.
        field += line.substr(0, end);
        if (end == std::string_view::npos) return fields;
        line.remove_prefix(end + 1);
    }
}

}  // namespace

bool HCSVFile::openFile(std::string_view path) {
    logInfo("path=============={}", files::fullPath(path));
    const std::optional<std::string> contents = files::read(path);
    parse(contents.value_or(""));
    return contents.has_value();
}

void HCSVFile::parse(std::string contents) {
    *this = {};
    unscramble(contents);
    for (std::string& line : stringSplit(contents, '\n')) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        rows_.push_back(splitFields(line));
        cols_ = std::max(cols_, static_cast<int>(rows_.back().size()));
    }
}

// The view points into the table, so it must not be kept past the next parse.
std::string_view HCSVFile::getData(int row, int col) const {
    if (row < 0 || row >= getRows() || col < 0 || col >= std::ssize(rows_[row])) return {};
    return rows_[row][col];
}

int HCSVFile::findColsData(int col, std::string_view text) const {
    for (int row = 0; row < getRows(); ++row) {
        // An empty text also matches a row that is too short to have the column.
        if (getData(row, col) == text) return row;
    }
    return -1;
}
