/*
 * Splits text into rows of fields and looks cells up by row and by column index or name. The
 * constructor takes the first line that isn't empty as the header, so row 0 is the line after it.
 * Lookups by name end in the lookup by index, which holds the range check.
 */
#include "linkstars/data/CsvHelper.h"

#include "app/Prelude.h"
#include "app/text/Strings.h"

namespace {

/// A closing quote ends a field just as a comma does, so a comma after it makes an empty field.
std::vector<std::string> fieldsOf(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::vector<std::string> fields;
    // `start` may equal the size, so that a trailing comma still yields its empty field: "a,"
    // gives "a" and "". With quotes, "x,y",c gives x,y then an empty field then c, and the header
    // has to be laid out the same way for names to match.
    for (std::size_t start = 0; !line.empty() && start <= line.size();) {
        const bool quoted = line.substr(start).starts_with('"');
        const std::size_t first = start + quoted;
        const std::size_t end = std::min(line.find(quoted ? '"' : ',', first), line.size() - quoted);
        fields.emplace_back(line.substr(first, end - first));
        start = end + 1;
    }
    return fields;
}

}  // namespace

CsvHelper::CsvHelper(std::string_view text) {
    for (const std::string& line : stringSplit(text, '\n')) {
        if (!line.empty()) rows_.push_back(fieldsOf(line));
    }
    if (rows_.empty()) return;
    header_ = std::move(rows_.front());
    rows_.erase(rows_.begin());
}

CsvHelper CsvHelper::openAndResolveFile(std::string_view path) {
    const std::optional<std::string> text = files::read(path);
    if (!text) reportMissing(path);
    return CsvHelper(text.value_or(""));
}

std::string CsvHelper::getData(int row, std::size_t column) const {
    return row >= 0 && row < rowCount() && column < rows_[row].size() ? rows_[row][column] : std::string();
}

std::string CsvHelper::getData(int row, std::string_view column) const {
    // An unknown name gives the header's length as index, which is past the end of a row no longer
    // than the header and so reads as empty.
    return getData(row, static_cast<std::size_t>(std::ranges::find(header_, column) - header_.begin()));
}

int CsvHelper::getNumber(int row, std::string_view column) const {
    return getIntValue(getData(row, column));
}
