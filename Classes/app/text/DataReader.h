#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads comma-separated text. A quoted field may hold commas and line feeds; doubled quotes stay doubled.
class DataReader {
public:
    using Texts = std::vector<std::string>;

    static void loadData() { loadGlobalString(); }
    /// Fills `GlobalString` from a table of keys with one column for each language.
    static void loadGlobalString();

    /// Appends the lines of a file; a missing file has none.
    static void openCsvFiles(Texts& lines, std::string_view file);
    static void openEncryptedCsvFiles(Texts& lines, std::string_view file) { openCsvFiles(lines, file); }
    static void openFiles(Texts& lines, std::string_view text);
    /// Joins the lines that a quoted field spans.
    static void parseLine(Texts& lines);

    /// Appends the fields of a line, and empty ones until there are `count`.
    static void parseCSV(Texts& fields, std::string_view line, std::size_t count = 0);
    static int getColumnCnt(const Texts& lines);
};
