// Comma-separated tables: the texts' table, the stage mode's tables, the link stars' levels and the
// puzzles' boards.

#include "app/text/DataReader.h"
#include "engine/io/Files.h"
#include "fuzz/Fuzzing.h"
#include "linkstars/data/LevelData.h"
#include "puzzle/rules/PStageData.h"
#include "stage/data/HCSVFile.h"

namespace {

/// Enough to pass the ends of any table of the game, which has a few dozen columns and a few hundred rows.
constexpr int kMostLevels = 50;
constexpr int kMostCells = 40;

/// Asks for cells, and for one past each end, as the game's readers do.
void readCells(std::string_view text) {
    HCSVFile table;
    table.parse(std::string(text));
    for (int column = -1; column <= std::min(table.getCols(), kMostCells); ++column) {
        for (int row = -1; row <= std::min(table.getRows(), kMostCells); ++row) table.getData(row, column);
        table.findColsData(column, table.getData(table.getRows() - 1, column));
    }
}

/// A link stars package of these levels, read from where the game finds one.
void playAsLevels(std::string_view text) {
    LevelData& levels = *LevelData::getInstance();
    fuzzing::plant("flowRes/data/Fuzzed.csv", text);
    engine::files::setAssetFolder(engine::files::writablePath());
    levels.levelBag("Fuzzed");
    engine::files::setAssetFolder(fuzzing::kShippedAssets);
    for (int level = 0; level <= std::min(levels.levelCount, kMostLevels) + 1; ++level)
        levels.loadLevelData(level);
}

void readAsTexts(std::string_view text) {
    DataReader::Texts lines;
    DataReader::openFiles(lines, text);
    DataReader::parseLine(lines);
    DataReader::getColumnCnt(lines);
    for (const std::string& line : lines) {
        DataReader::Texts fields;
        DataReader::parseCSV(fields, line, 4);
    }
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzing::textOf(data, size);
    readCells(text);
    readAsTexts(text);
    playAsLevels(text);
    PStageData::parse(text);
    return 0;
}
