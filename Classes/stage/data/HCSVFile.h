#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A table of comma-separated text, stored plain or scrambled.
class HCSVFile {
public:
    /// False, and an empty table, when the file cannot be read.
    bool openFile(std::string_view path);
    /// Takes what a file would hold.
    void parse(std::string contents);

    int getRows() const { return static_cast<int>(rows_.size()); }
    /// The number of fields in the widest row.
    int getCols() const { return cols_; }
    /// Empty outside the table.
    std::string_view getData(int row, int col) const;
    /// The first row that has the text in that column, or -1.
    int findColsData(int col, std::string_view text) const;

private:
    std::vector<std::vector<std::string>> rows_;
    int cols_ = 0;
};
