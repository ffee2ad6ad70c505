/*
 * Loads the table of translations into `GlobalString`. The text is split at line feeds and then at
 * commas without regard to quotes, and `joinOpenPieces` afterwards mends the quoted fields that
 * were cut. Lines must be mended before their fields are parsed, since a field may span several
 * lines.
 */
#include "app/text/DataReader.h"

#include "app/Prelude.h"
#include "app/text/GlobalString.h"
#include "app/text/Strings.h"

namespace {

/// A column of the first language also fills the table of the second.
constexpr auto kTwinLanguages = std::to_array<std::pair<std::string_view, std::string_view>>(
    {{"zh-Hans", "zh"}, {"vn", "vi"}, {"no", "nb"}});

void insertTranslation(std::string_view language, std::string_view key, std::string_view text) {
    GlobalString::get()->insertString(Global::strToVar(language), key, text);
    for (const auto& [first, twin] : kTwinLanguages) {
        // The recursion ends at once, as no twin is itself the first of a pair.
        if (language == first) insertTranslation(twin, key, text);
    }
}

/// Joins each piece that `isOpen` finds unfinished with those after it, as far as there are any.
DataReader::Texts joinOpenPieces(const DataReader::Texts& pieces, char separator,
                                 bool (*isOpen)(std::string_view)) {
    DataReader::Texts joined;
    for (const std::string& piece : pieces) {
        // The test looks at the piece as joined so far, so a field cut in several places keeps
        // growing until it is closed.
        if (!joined.empty() && isOpen(joined.back())) {
            joined.back() += separator + piece;
        } else {
            joined.push_back(piece);
        }
    }
    return joined;
}

bool isQuoted(std::string_view field) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    return field.size() >= 2 && field.starts_with('"') && field.ends_with('"');
}

}  // namespace

void DataReader::loadGlobalString() {
    Texts lines;
    openCsvFiles(lines, "globalString-table.csv");
    const int columns = getColumnCnt(lines);
    Texts languages;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        Texts fields;
        parseCSV(fields, line, columns);
        // The first line that is not empty names the languages. It is padded to `columns`, so
        // `languages[i]` is always in range.
        if (languages.empty()) languages = fields;
        for (int i = 1; i < columns; ++i) insertTranslation(languages[i], fields[0], fields[i]);
    }
}

void DataReader::openCsvFiles(Texts& lines, std::string_view file) {
    openFiles(lines, files::read(file).value_or(""));
}

void DataReader::openFiles(Texts& lines, std::string_view text) {
    stringSplit(text, '\n', lines);
    parseLine(lines);
    if (lines.empty()) logInfo("zero line size");
}

void DataReader::parseLine(Texts& lines) {
    // An odd number of quotes means that a field is still open. Doubled quotes add two and do not
    // disturb this.
    lines = joinOpenPieces(lines, '\n',
                           [](std::string_view line) { return std::ranges::count(line, '"') % 2 != 0; });
}

void DataReader::parseCSV(Texts& fields, std::string_view line, std::size_t count) {
    const auto isOpen = [](std::string_view field) { return field.starts_with('"') && !isQuoted(field); };
    // The line `k,"a,b"` splits into `k`, `"a` and `b"`; the last two are joined again and lose
    // their outer quotes, giving `a,b`.
    for (const std::string& field : joinOpenPieces(stringSplit(line, ','), ',', isOpen)) {
        fields.push_back(isQuoted(field) ? field.substr(1, field.size() - 2) : field);
    }
    // Surplus fields are kept; a line is only ever lengthened.
    if (fields.size() < count) fields.resize(count);
}

int DataReader::getColumnCnt(const Texts& lines) {
    Texts fields;
    if (!lines.empty()) parseCSV(fields, lines.front());
    return static_cast<int>(fields.size());
}
