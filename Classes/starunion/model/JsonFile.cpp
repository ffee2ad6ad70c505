/*
 * Writes the game, the best score and the tutorial step as JSON, and checks the values when it
 * reads them back. Both readers of a whole record go through readRecord, which fills unionSave()
 * and decides whether the game can be resumed; StarUnionManager::initGameBySaveData then builds
 * the board from there. The writers take the scores from the model instead, so the best score has
 * to be read into it before anything is written, or a lower one replaces it in the file.
 */
#include "starunion/model/JsonFile.h"

#include "app/storage/Json.h"
#include "starunion/rules/PieceShapes.h"

namespace {

Json::Value readSave(std::string_view name) {
    return readJson(files::writable(name));
}

// A null value becomes an array with its first append, so the callers need not prepare the list.
void appendMember(Json::Value& list, const char* key, int value) {
    list.append(Json::objectValue)[key] = value;
}

std::string trayText() {
    Json::Value slots;
    for (int slot = 0; slot < StarUnionManager::kSlotCount; ++slot) {
        const Pattern* piece = starUnion().getCurrentPatternByIndex(slot);
        // An empty slot is written too, since a piece is matched to its slot by its place in the
        // list alone.
        appendMember(slots, "id", piece ? piece->id : kEmptySlotId);
    }
    return compactJson(slots);
}

std::string boardText() {
    Json::Value cells;
    // Columns must stay the outer loop to agree with `StarUnionSaveData::indexOf`: row 2 of column
    // 1 is entry `kBoardSide` + 2.
    for (int col = 0; col < kBoardSide; ++col) {
        for (int row = 0; row < kBoardSide; ++row)
            appendMember(cells, "color", static_cast<int>(starUnion().blockAt({row, col})->color));
    }
    return compactJson(cells);
}

/// False for a board that no game can have left behind.
bool readBoard(const Json::Value& cells, StarUnionSaveData& save) {
    if (cells.size() < save.colors.size()) return false;
    union_rules::Occupancy board;
    for (const GridCell cell : kCellsUpwards) {
        const int index = StarUnionSaveData::indexOf(cell);
        const std::optional<int> number = jsonIntIfWhole(cells[index], "color");
        if (!number) return false;
        const auto color = static_cast<StarUnionBlockColor>(*number);
        // `pictureOf` later uses the colour as an array index, so a number outside the range must
        // not get through.
        if (color < StarUnionBlockColor::Red || color > StarUnionBlockColor::FillStar) return false;
        save.colors[index] = color;
        board[cellIndex(cell)] = color != StarUnionBlockColor::Empty;
    }
    // Lines are wiped in the move that fills them, so a full one still standing marks the record
    // as unsound.
    return union_rules::fullLines(board).empty();
}

// Fills `save` as it goes, so a failure can leave new colours beside old pieces and an old score.
// The contents count only when this returns true, which `hasSave` records.
bool readGame(const Json::Value& file, StarUnionSaveData& save) {
    const Json::Value& slots = jsonArray(file, "alternative");
    if (slots.size() < save.alternativeIds.size() || !readBoard(jsonArray(file, "block"), save)) return false;
    for (int slot = 0; slot < StarUnionManager::kSlotCount; ++slot) {
        const std::optional<int> id = jsonIntIfWhole(slots[slot], "id");
        if (!id) return false;
        save.alternativeIds[slot] = *id;
    }
    // A score beyond an int is no more a score than a negative one.
    const std::optional<int> score = jsonIntIfWhole(file, "curscore");
    if (!score || *score < 0) return false;
    save.curScore = *score;
    return true;
}

/// The file of `name` holds a game to resume. One that holds no record that the game can have written is kept
/// aside before it is written over.
bool readRecord(const Json::Value& file, std::string_view name) {
    const auto keep = [name] { files::keepBeforeReplacing(files::writable(name)); };
    // `unionSave()` stays as it was on this path, so callers must go by the result and not by
    // `hasSave`.
    if (!file.isObject()) {
        keep();
        return false;
    }
    StarUnionSaveData& save = unionSave();
    const std::optional<int> best = jsonIntIfWhole(file, "highscore");
    save.highScore = std::max(best.value_or(0), 0);
    const bool saved = jsonBool(file, "ishassave");
    save.hasSave = saved && readGame(file, save);
    // A record that claims a game but fails `readGame` has `saved` true and `hasSave` false, and
    // is kept. One that plainly says it has no game is not, as long as its best score is a whole
    // number of 0 or more.
    if (!best || *best < 0 || save.hasSave != saved) keep();
    return save.hasSave;
}

}  // namespace

// Without a score to save, it returns false and leaves the file as it is. The doubled braces in
// the format stand for single ones in the text.
bool JsonFile::writeFile(std::string_view name) {
    const StarUnionManager& game = starUnion();
    if (game.curScore == 0 || game.saveableScore == 0) return false;
    // The line feed after each list is part of the format.
    const std::string text =
        fmt::format(R"({{"highscore":{},"ishassave":1,"curscore":{},"alternative":{},"block":{}}})",
                    game.highScore, game.curScore, trayText() + '\n', boardText() + '\n');
    return files::replace(files::writable(name), text);
}

bool JsonFile::clearSaveDataFile(std::string_view name) {
    // Makes `writeFile` refuse until `addScore` runs again, so that the game just cleared is not
    // written back. `curScore` keeps its value.
    starUnion().saveableScore = 0;
    return files::replace(files::writable(name),
                          fmt::format(R"({{"highscore":{},"ishassave":0}})", starUnion().highScore));
}

bool JsonFile::readAndParseFile(std::string_view name) {
    const Json::Value file = readSave(name);
    const bool resumable = readRecord(file, name);
    // A file that holds no record must not reset the best score the model already has.
    if (file.isObject()) starUnion().highScore = unionSave().highScore;
    return resumable;
}

bool JsonFile::readHighScore(std::string_view name) {
    return readRecord(readSave(name), name);
}

// Takes the score without checking the tray or the board, and counts a missing or negative one as
// 0. True means only that the file holds a JSON object, not that its game can be resumed.
bool JsonFile::readCurScore(std::string_view name) {
    const Json::Value file = readSave(name);
    if (file.isObject()) unionSave().curScore = std::max(jsonIntIfWhole(file, "curscore").value_or(0), 0);
    return file.isObject();
}

bool JsonFile::writeNewGuideFile(std::string_view name) {
    return files::replace(files::writable(name), fmt::format(R"({{"newguide":{}}})", unionSave().guideStep));
}

// The step is only returned. `writeNewGuideFile` writes `guideStep` of `unionSave()`, so the
// caller has to store it there.
int JsonFile::readNewGuideFile(std::string_view name) {
    // A step that no int holds was not written by the tutorial, which starts again as with no file.
    const Json::Value file = readSave(name);
    const std::optional<int> step = jsonIntIfWhole(file, "newguide");
    if (!step || !file.isObject()) files::keepBeforeReplacing(files::writable(name));
    return step.value_or(0);
}
