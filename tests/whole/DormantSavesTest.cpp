// The files of the features that nothing in this edition switches on, as a download or an earlier version
// left them: ordinary play over new days, in both scripts, reads what it reads of them and writes none.

#include <fmt/ranges.h>

#include "app/Singleton.h"
#include "app/storage/CryptoFile.h"
#include "classic/archive/StageManager.h"
#include "classic/saves/ClassicsFile.h"
#include "engine/io/Database.h"
#include "events/model/ActiveCenterModel.h"
#include "rewards/lottery/Lottery.h"
#include "rewards/slots/Solts.h"
#include "tests/support/GameTest.h"
#include "tests/whole/RandomPlayer.h"

namespace {

// Databases are listed apart from plain files because they get their rows through SQL and need
// their log folded in before their bytes are compared.
const std::vector<std::string> kStores{"activecenter.db", "Solts.db", "stagedatas.db", "lottery.db"};
const std::vector<std::string> kFiles{"save_2.dat",       "save_3.dat",    "save_4.dat",
                                      "save_act1.dat",    "save_act2.dat", "Tasks.json",
                                      "mission_ios.json", "actived.json",  "challenge_ios.json"};
constexpr std::array kModes{"classic-play", "stage-play", "puzzle-play", "links-levels", "union-play"};

/// A row in every table, running from yesterday to next month, and 1 in every other column.
void fillEveryTable(engine::Database& store) {
    // Leaves out SQLite's own tables, such as sqlite_sequence. A store with no tables yet gets no
    // rows.
    for (const SqlRow& table :
         store.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")) {
        std::vector<std::string> names;
        std::vector<SqlValue> values;
        // Lower case lets the tests for begin and end match any spelling, and SQLite still finds
        // the column, as its names ignore case. The quotes are needed since both words are SQL
        // keywords.
        for (const SqlRow& column : store.query("SELECT lower(name) FROM pragma_table_info(?)", {table[0]})) {
            const std::string name = column[0].asText();
            names.push_back(fmt::format("\"{}\"", name));
            values.emplace_back(name == "begin" ? wallClock() - Launch::kDay
                                : name == "end" ? wallClock() + 30 * Launch::kDay
                                                : 1);
        }
        // One mark for each column: three columns give VALUES(?,?,?), bound in the order of the
        // names.
        const std::vector<char> marks(names.size(), '?');
        EXPECT_TRUE(store.execute(fmt::format("INSERT INTO \"{}\"({}) VALUES({})", table[0].asText(),
                                              fmt::join(names, ","), fmt::join(marks, ",")),
                                  values));
    }
}

void plantDormantFiles() {
    // These come before the filling, with their writes finished, because fillEveryTable only adds
    // to tables that it finds.
    ActiveCenterModel::getInstance();
    Solts::GetInstance();
    Lottery::GetInstance();
    Singleton<StageManager>::get();
    finishWrites();
    for (const std::string& name : kStores) {
        engine::Database store(files::writable(name));
        fillEveryTable(store);
    }
    // Slot 1 is left out, and kFiles likewise begins at save_2.dat. The type runs one behind the
    // id, so slot 2 has type 1.
    for (int id = 2; id <= kClassicSlotCount; ++id) {
        ClassicsFile().saveGame({.id = id,
                                 .type = id - 1,
                                 .stage = 2,
                                 .score = 900,
                                 .state = ResumePoint::Play,
                                 .bestScore = 4000,
                                 .maxStage = 5,
                                 .inProgress = true,
                                 .cells = {BlockColor::Red}});
    }
    // Stage 2 in play, with one green star: the record of earlier versions.
    std::vector<std::int32_t> oldGame{1, 300, static_cast<int>(ResumePoint::Play), 1};
    // Three leading numbers, then one for each cell. The fourth value above is the first cell, and
    // the resize fills the rest with -1.
    oldGame.resize(3 + kBoardCells, -1);
    for (const char* name : {"save_act1.dat", "save_act2.dat"})
        CryptoFile(files::writable(name)).write(std::as_bytes(std::span(oldGame)));
    files::replace(files::writable("Tasks.json"), R"({"tasks":[{"id":1,"award":5}]})");
    files::replace(
        files::writable("actived.json"),
        R"([{"type":1,"sub":0,"amount":3,"award":2,"group":0,"desc":"x","isdone":0,"isget":0,"complete":1}])");
    // Stores the bytes read under each asset's name as a writable file of the same name. The asset
    // must be there, as the result is dereferenced unchecked.
    for (const char* asset : {"mission_ios.json", "challenge_ios.json"})
        files::replace(files::writable(asset), *files::read(asset));
}

class DormantSaves : public GameTest {
protected:
    /// Each dormant file's bytes, with what its store's log holds written into it.
    std::map<std::string, std::string> dormantFiles() const {
        std::map<std::string, std::string> bytes;
        for (const std::string& name : kStores) {
            // In write-ahead mode new rows can sit in the log while the main file stays the same,
            // so without this a write could go unnoticed.
            engine::Database(saves / name).execute("PRAGMA wal_checkpoint(TRUNCATE)");
            bytes[name] = saves.read(name);
        }
        for (const std::string& name : kFiles) bytes[name] = saves.read(name);
        return bytes;
    }

    void playADayLater(DeviceLanguage language, unsigned seed) {
        // The clock adds up over calls: the second call plays two days after the start.
        launch.clock += Launch::kDay;
        launch.language = language;
        play([&](Player& player) {
            RandomPlayer someone(player, seed);
            someone.playFor(20);
            // A failure here leaves only the lambda, so the tour of kModes is skipped but the test
            // goes on to its next step.
            ASSERT_TRUE(someone.findMainMenu(600));
            someone.playThrough(kModes, 8);
        });
    }
};

TEST_F(DormantSaves, OrdinaryPlayLeavesTheirFilesAsTheyAre) {
    // A first launch with no play, so that what a fresh start writes is there before the planting
    // and is not taken for a change.
    play([](Player&) {});
    // As a stored reply leaves it.
    plant("ActiveChallengeTime", std::to_string(launch.clock));
    withoutGame(plantDormantFiles);
    const auto planted = dormantFiles();
    // A file that is not there reads as empty, and two empty readings would compare equal and
    // prove nothing.
    for (const auto& [name, bytes] : planted) ASSERT_FALSE(bytes.empty()) << name;

    playADayLater(DeviceLanguage::ChineseMainland, 1);
    playADayLater(DeviceLanguage::English, 2);
    const auto after = dormantFiles();
    // Both maps are built from the same two lists, so at() finds every name. Comparing inside
    // EXPECT_TRUE keeps whole files out of the failure message.
    for (const auto& [name, bytes] : planted) EXPECT_TRUE(after.at(name) == bytes) << name << " was written";
}

}  // namespace
