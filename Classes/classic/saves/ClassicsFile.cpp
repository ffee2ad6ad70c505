#include "classic/saves/ClassicsFile.h"

#include <charconv>

#include "app/CappedSum.h"
#include "app/ResourcePath.h"
#include "app/Singleton.h"
#include "app/storage/CryptoFile.h"
#include "classic/props/UseCountKeys.h"
#include "classic/saves/SaveRecord.h"

namespace {

constexpr const char* kOldSaveFile = "save.dat";
constexpr const char* kOldBestScoreFile = "hiscore.txt";
/// What earlier versions showed until a best score had been written.
constexpr int kOldDefaultBestScore = 1000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS CLASSIC(ID INTEGER PRIMARY KEY NOT NULL, stageOriginScore INT NOT NULL, "
    "hammerIndex INT NOT NULL, shuffleIndex INT NOT NULL, selectColorIndex INT NOT NULL, "
    "fillColorIndex INT NOT NULL)";

std::string slotFile(const ClassicsData& slot) {
    return fmt::format("save_{}.dat", slot.id);
}

/// Empty for a file that is missing, or longer than any record.
std::string readScrambled(std::string_view name) {
    std::string bytes(kSlotRecordSize, '\0');
    const std::size_t length =
        CryptoFile(files::writable(name)).read(std::as_writable_bytes(std::span(bytes)));
    bytes.resize(length <= bytes.size() ? length : 0);
    return bytes;
}

bool writeScrambled(std::string_view name, std::string_view bytes) {
    return CryptoFile(files::writable(name)).write(std::as_bytes(std::span(bytes)));
}

/// A slot whose file could not be read keeps its file and its row as they are for this run.
bool isHeld(const ClassicsData& slot) {
    return files::isHeld(files::writable(slotFile(slot)));
}

/// Whether the slot has a file of the right length; what it holds is read into `slot`. A file of another
/// length is kept aside before it is written over.
bool isSaveGameData(ClassicsData& slot) {
    if (decodeSlotRecord(readScrambled(slotFile(slot)), slot)) return true;
    CryptoFile(files::writable(slotFile(slot))).refuse();
    return false;
}

/// The same for the single save of earlier versions, which holds one word once it has been moved.
bool isOldData(ClassicsData& slot) {
    const std::string bytes = readScrambled(kOldSaveFile);
    if (decodeOldRecord(bytes, slot)) return true;
    if (bytes.size() != sizeof(std::int32_t)) CryptoFile(files::writable(kOldSaveFile)).refuse();
    return false;
}

/// The best score in the file of earlier versions, if there is one that reads; one that does not is kept
/// aside as it is before anything writes over it.
std::optional<int> storedOldBestScore() {
    const std::string path = files::writable(kOldBestScoreFile);
    const auto text = files::read(path);
    if (!text) return std::nullopt;
    const std::string digits = Base64ParseData(*text);
    int best = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), best);
    const bool whole = error == std::errc{} && end == digits.data() + digits.size();
    if (!whole || Base64SaveData(digits) != *text) {
        files::keepBeforeReplacing(path);
        return std::nullopt;
    }
    return best;
}

int readOldBestScore() {
    const std::optional<int> best = storedOldBestScore();
    return best ? reachableBestScore(*best) : kOldDefaultBestScore;
}

/// With the counters that earlier versions kept in the settings.
void takeOldGame(ClassicsData& slot, const ClassicsData& old) {
    slot.stage = old.stage;
    slot.score = old.score;
    slot.state = old.state;
    slot.cells = old.cells;
    slot.inProgress = true;
    slot.maxStage = std::max(slot.maxStage, old.maxStage);
    slot.stageOriginScore = settings::getCount("scoreOnBegin", old.score);
    slot.hammerIndex = settings::getCount(use_count_key::kHammer, settings::kLargestCount);
    slot.shuffleIndex = settings::getCount(use_count_key::kShuffle, settings::kLargestCount);
    slot.selectColorIndex = settings::getCount(use_count_key::kBrush, settings::kLargestCount);
    slot.fillColorIndex = settings::getCount(use_count_key::kFill, settings::kLargestCount);
}

SqlStatement storeRow(const ClassicsData& slot) {
    return {
        "INSERT OR REPLACE INTO CLASSIC(ID,stageOriginScore,hammerIndex,shuffleIndex,selectColorIndex,"
        "fillColorIndex) VALUES(?,?,?,?,?,?)",
        {slot.id, slot.stageOriginScore, slot.hammerIndex, slot.shuffleIndex, slot.selectColorIndex,
         slot.fillColorIndex}};
}

}  // namespace

std::string Base64SaveData(std::string_view bytes) {
    return CryptoFile::_base64_encode(bytes);
}

std::string Base64ParseData(std::string_view text) {
    return CryptoFile::_base64_decode(text);
}

std::string classicImage(std::string_view name) {
    return ResourcePath::makeImagePath(fmt::format("newclassic/{}", name));
}

ClassicsFile& ClassicsFile::getInstance() {
    return *Singleton<ClassicsFile>::get();
}

ClassicSlots ClassicsFile::loadData() {
    ClassicSlots slots;
    for (int type = 0; type < kClassicSlotCount; ++type) {
        ClassicsData& slot = slots[type] = {.id = type + 1, .type = type};
        if (!isSaveGameData(slot)) logInfo("classic slot {} starts fresh", slot.id);
        if (type == 0) migrateOldSave(slot);
    }
    if (db_OpenDatabase()) {
        db_query(slots);
        replaceRows(slots);
    } else {
        logError("sqlite open data base error");
    }
    return slots;
}

void ClassicsFile::saveGame(const ClassicsData& slot) {
    // The row belongs to the game in the file, and is not written beside a file that kept an older game.
    if (!writeScrambled(slotFile(slot), encodeSlotRecord(slot))) return;
    if (database_ && database_->isOpen()) database_->executeInBackground({storeRow(slot)});
}

bool ClassicsFile::migrateOldSave(ClassicsData& slot) {
    ClassicsData old = slot;
    if (!isOldData(old)) return false;
    // A game in the slot is newer than the old one, which then brings no more than its best score.
    if (old.inProgress && !slot.inProgress) takeOldGame(slot, old);
    slot.bestScore = std::max(slot.bestScore, readOldBestScore());
    // The old file goes only once the game is safe in its new one.
    if (writeScrambled(slotFile(slot), encodeSlotRecord(slot))) emptyOldSave(0);
    return true;
}

void ClassicsFile::emptyOldSave(int eventSubMode) {
    const std::string name = eventSubMode == 0 ? kOldSaveFile : fmt::format("save_act{}.dat", eventSubMode);
    writeScrambled(name, std::string(sizeof(std::int32_t), '\0'));
}

void ClassicsFile::saveOldBestScore(int best) {
    // Read first, so that a file that does not parse is kept before it is written over.
    storedOldBestScore();
    files::replace(files::writable(kOldBestScoreFile), Base64SaveData(std::to_string(best)));
}

bool ClassicsFile::db_OpenDatabase() {
    database_.emplace(files::writable("classics.db"), std::vector<std::string>{kCreateTable});
    return database_->createTables();
}

void ClassicsFile::db_query(ClassicSlots& slots) {
    for (const SqlRow& row : database_->query("SELECT * FROM CLASSIC")) {
        const auto slot = std::ranges::find(slots, row[0].asInt(), &ClassicsData::id);
        if (slot == slots.end()) continue;
        // A stage starts with no more than the game holds.
        slot->stageOriginScore = storedCount(row[1].asInt64(), slot->score);
        slot->hammerIndex = storedCount(row[2].asInt64());
        slot->shuffleIndex = storedCount(row[3].asInt64());
        slot->selectColorIndex = storedCount(row[4].asInt64());
        slot->fillColorIndex = storedCount(row[5].asInt64());
    }
}

void ClassicsFile::replaceRows(const ClassicSlots& slots) {
    std::vector<SqlStatement> statements{
        {"DELETE FROM CLASSIC WHERE ID NOT BETWEEN 1 AND ?", {kClassicSlotCount}}};
    for (const ClassicsData& slot : slots) {
        if (!isHeld(slot)) statements.push_back(storeRow(slot));
    }
    database_->executeInBackground(std::move(statements));
}

bool ClassicsFile::db_alterTable(std::string_view table, std::string_view column) {
    return database_ && database_->execute(fmt::format("ALTER TABLE {} ADD COLUMN {} INT NOT NULL DEFAULT 0;",
                                                       table, column));
}
