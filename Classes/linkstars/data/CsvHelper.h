#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A comma-separated table whose first line names its columns. A cell out of range reads as empty.
class CsvHelper {
public:
    CsvHelper() = default;
    explicit CsvHelper(std::string_view text);

    /// A file that cannot be read is reported as missing and gives a table without rows.
    static CsvHelper openAndResolveFile(std::string_view path);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    std::string getData(int row, std::size_t column) const;
    std::string getData(int row, std::string_view column) const;
    int getNumber(int row, std::string_view column) const;

private:
    using Fields = std::vector<std::string>;

    Fields header_;
    std::vector<Fields> rows_;
};
