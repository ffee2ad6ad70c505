// Each save and each data table of the assets, damaged in each way, alone: the game starts, plays through
// the screens that read it, and keeps what the other files hold.

#include "app/storage/CryptoFile.h"
#include "classic/hub/MainLayer.h"
#include "desktop/Options.h"
#include "engine/io/Database.h"
#include "puzzle/select/puzzleManager.h"
#include "tests/support/DamagedStores.h"
#include "tests/support/GameTest.h"
#include "tests/whole/RandomPlayer.h"

namespace {

enum class Kind { Database, Json, Scrambled, Table };

struct Save {
    const char* name;
    Kind kind;
    /// A database's tables.
    std::vector<const char*> tables;
    /// Screens that read it, besides the hub.
    std::vector<const char*> screens;
};

const std::vector<Save> kSaves{
    {"settings.db", Kind::Database, {"settings"}, {"classic-play", "links-levels"}},
    {"classics.db", Kind::Database, {"CLASSIC"}, {"classic-play"}},
    {"stagedatas.db", Kind::Database, {"STAGEDATAS"}, {"stage-archive"}},
    {"activecenter.db",
     Kind::Database,
     {"CHALLENGE", "PAY", "GIFTBAG", "RedPacket", "Active"},
     {"events-challenges", "events-gift-packs", "events-red-packet"}},
    {"lottery.db", Kind::Database, {"LOTTERY"}, {"free-stars", "skin-festival"}},
    {"Solts.db", Kind::Database, {"SOLTS", "AWARD"}, {"slots"}},
    {"save_1.dat", Kind::Scrambled, {}, {"classic-play"}},
    {"save_4.dat", Kind::Scrambled, {}, {"classic-play"}},
    {"save.dat", Kind::Scrambled, {}, {"classic-play"}},
    {"hiscore.txt", Kind::Scrambled, {}, {"classic-play"}},
    {"save_act1.dat", Kind::Scrambled, {}, {"classic-play"}},
    {"saveStageHS.dat", Kind::Scrambled, {}, {"stage-select", "stage-play"}},
    {"e_save.dat", Kind::Scrambled, {}, {"stage-select", "stage-play"}},
    {"advManager.json", Kind::Json, {}, {"free-stars", "classic-play"}},
    {"mission_ios.json", Kind::Json, {}, {"missions"}},
    {"actived.json", Kind::Json, {}, {"missions"}},
    {"challenge_ios.json", Kind::Json, {}, {"events-challenges"}},
    {"starsavedata.json", Kind::Json, {}, {"union-start", "union-play"}},
    {"newguide.json", Kind::Json, {}, {"union-play"}},
    {"Tasks.json", Kind::Json, {}, {"invitation"}},
    {"stageData.csv", Kind::Table, {}, {"stage-select", "stage-play"}},
};

void PrintTo(const Save& save, std::ostream* out) {
    *out << save.name;
}

/// Something that could be such a file, before it is damaged.
std::string wholeFile(const Save& save, const TempFolder& scratch) {
    switch (save.kind) {
        case Kind::Json:
            return R"({"highscore":77,"ishassave":1,"newguide":3,"list":[{"level":1,"stage":2,"award":3}]})";
        case Kind::Scrambled: return CryptoFile::_base64_encode(std::string(412, '\x07'));
        case Kind::Table: return "id,score,stars\n1,100,3\n2,200,3\n3,300,3\n";
        case Kind::Database: {
            const std::string path = scratch / save.name;
            engine::Database database(path);
            for (const char* table : save.tables) {
                database.execute(fmt::format("CREATE TABLE \"{}\"(a, b, c, d)", table));
                for (int row = 0; row < 50; ++row)
                    database.execute(fmt::format("INSERT INTO \"{}\" VALUES(?, ?, ?, ?)", table),
                                     {row, "text", 2.5, row * 7});
            }
            database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
            return scratch.read(save.name);
        }
    }
    return {};
}

/// Of the right kind, but not what the game wrote: other columns full of text, another shape of JSON.
std::string ofTheWrongType(const Save& save, const TempFolder& scratch) {
    switch (save.kind) {
        case Kind::Json: return R"([{"highscore":"x","list":7}, 3, null, "newguide"])";
        case Kind::Scrambled: return CryptoFile::_base64_encode("abc");
        case Kind::Table: return "\"\n,,,\n\"x\",\"y\"\n";
        case Kind::Database: {
            const std::string path = scratch / fmt::format("wrong-{}", save.name);
            engine::Database database(path);
            for (const char* table : save.tables) {
                database.execute(fmt::format("CREATE TABLE \"{}\"(x)", table));
                database.execute(fmt::format("INSERT INTO \"{}\" VALUES('{}')", table, table));
            }
            database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
            return scratch.read(fmt::format("wrong-{}", save.name));
        }
    }
    return {};
}

std::string garbled(std::string bytes) {
    unsigned noise = 12345;
    for (std::size_t i = bytes.size() / 8; i < bytes.size(); i += 3) {
        noise = noise * 1103515245 + 12345;
        bytes[i] = static_cast<char>(noise >> 16);
    }
    return bytes;
}

const std::vector<std::string> kDamages{"empty", "cut short", "garbled", "of the wrong type"};

/// The file as each damage leaves it.
std::string damagedForm(const std::string& damage, const std::string& whole, const std::string& wrongType) {
    if (damage == "empty") return "";
    if (damage == "cut short") return whole.substr(0, whole.size() / 2 + 1);
    if (damage == "garbled") return garbled(whole);
    return wrongType;
}

/// A case's name: the file and the damage, with what a test name may not hold as underscores.
std::string caseName(std::string_view file, std::string_view damage) {
    std::string name = fmt::format("{}_{}", file, damage);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

/// Kept in the settings, apart from every other file.
constexpr int kBalance = 77;

/// Two launches on a damaged file. Each plays through the screens that read it and finds its way back to the
/// menu, and the balance, which another file keeps, is what it was.
class DamagedFile : public GameTest {
protected:
    void playTwiceThrough(const std::vector<const char*>& screens, bool balanceLostAtFirst = false) {
        plant("luckystars", kBalance);
        for (int launch = 0; launch < 2; ++launch) {
            SCOPED_TRACE(fmt::format("launch {}", launch));
            play([&](Player& player) {
                if (!balanceLostAtFirst || launch > 0) {
                    EXPECT_EQ(g_mainLayer->getPropNum(kPropLuckyStars), kBalance);
                }
                RandomPlayer someone(player, launch);
                for (const char* screen : screens) {
                    SCOPED_TRACE(screen);
                    player.open(screen);
                    player.wait(1);
                    someone.playFor(5);
                    ASSERT_TRUE(someone.findMainMenu(600));
                }
                // Play may have spent some; the next launch is to find what this one stored.
                settings::setInt("luckystars", kBalance);
                settings::flush();
            });
        }
    }
};

class DamagedSaves : public DamagedFile, public testing::WithParamInterface<std::tuple<Save, std::string>> {};

TEST_P(DamagedSaves, GiveDefaultsForThatFileAlone) {
    const auto& [save, damage] = GetParam();
    const TempFolder scratch;
    const std::string whole = wholeFile(save, scratch);
    const bool settingsLost = save.name == std::string("settings.db");
    play([](Player&) {});
    // A log that the last launch left would be read over the damaged store.
    for (const char* log : {"-wal", "-shm"})
        std::filesystem::remove(saves / fmt::format("{}{}", save.name, log));
    saves.write(save.name, damagedForm(damage, whole, ofTheWrongType(save, scratch)));
    playTwiceThrough(save.screens, settingsLost);
    // A store that SQLite can read but whose tables have another shape is no more use than a garbled one.
    const bool unusable =
        settingsLost ? damage != "empty" : save.kind == Kind::Database && damage == "of the wrong type";
    if (unusable) {
        EXPECT_TRUE(saves.has(fmt::format("{}.corrupt", save.name)));
    }
}

TEST_F(DamagedFile, ASettingsStoreWhoseIndexLostItsKeysKeepsEverySetting) {
    constexpr int kStars = 500;
    constexpr int kPuzzlesWon = 12;
    // The first start gives the starting stars.
    play([](Player&) {});
    plant("luckystars", kStars);
    plant("eazyComplete", kPuzzlesWon);
    play([](Player&) {});
    {
        engine::Database store(saves / "settings.db");
        loseTheKeysOf(store, "settings");
    }
    const std::string damaged = saves.read("settings.db");
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(fmt::format("launch {}", launch));
        play([&](Player& player) {
            EXPECT_EQ(g_mainLayer->getPropNum(kPropLuckyStars), kStars);
            player.open("puzzle-select");
            player.wait(1);
            EXPECT_EQ(puzzleManager::getInstance()->easyPassed, kPuzzlesWon);
        });
    }
    EXPECT_EQ(saves.read("settings.db.corrupt"), damaged);
    EXPECT_FALSE(saves.has("settings.db.corrupt2"));
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedSaves,
                         testing::Combine(testing::ValuesIn(kSaves), testing::ValuesIn(kDamages)),
                         [](const auto& info) {
                             return caseName(std::get<0>(info.param).name, std::get<1>(info.param));
                         });

struct Table {
    const char* path;
    std::vector<const char*> screens;
};

const std::vector<Table> kTables{
    {"config.json", {"classic-play", "stage-play"}},
    {"mission_ios.json", {"missions"}},
    {"challenge_ios.json", {"events-challenges"}},
    {"slots.json", {"slots"}},
    {"invite_server.json", {"invitation"}},
    {"t_achievement_en.json", {"titles"}},
    {"stageData.csv", {"stage-select", "stage-play"}},
    {"stagePoint.csv", {"stage-gifts", "stage-select"}},
    {"stagetips3.csv", {"stage-play"}},
    {"flowRes/data/Gamelevel01.csv", {"links-packages", "links-levels"}},
    {"puzzles/jmstage1.csv", {"puzzle-select", "puzzle-play"}},
};

void PrintTo(const Table& table, std::ostream* out) {
    *out << table.path;
}

/// The game's own assets, but for one file.
class DamagedTables : public DamagedFile, public testing::WithParamInterface<std::tuple<Table, std::string>> {
protected:
    DamagedTables() {
        namespace fs = std::filesystem;
        const fs::path bundled = fs::canonical(desktop::bundledAssetFolder());
        for (const auto& entry : fs::recursive_directory_iterator(bundled)) {
            const fs::path copy = assets.path() / fs::relative(entry.path(), bundled);
            entry.is_directory() ? fs::create_directory(copy)
                                 : (fs::create_symlink(entry.path(), copy), true);
        }
        launch.assets = assets.path();
        // A damaged table may well lack a text or a picture's name.
        launch.allowMissing = true;
    }

    TempFolder assets;
};

TEST_P(DamagedTables, GiveDefaultsForThatTableAlone) {
    const auto& [table, damage] = GetParam();
    const std::string whole = *engine::files::read(assets / table.path);
    const bool isJson = std::string_view(table.path).ends_with(".json");
    const std::string wrongType = isJson ? "1,2,3\n\"a\",b,\n" : R"({"level":[1,2],"stage":"x"})";
    play([](Player&) {});
    std::filesystem::remove(assets / table.path);
    assets.write(table.path, damagedForm(damage, whole, wrongType));
    playTwiceThrough(table.screens);
}

INSTANTIATE_TEST_SUITE_P(EachTable, DamagedTables,
                         testing::Combine(testing::ValuesIn(kTables), testing::ValuesIn(kDamages)),
                         [](const auto& info) {
                             return caseName(std::get<0>(info.param).path, std::get<1>(info.param));
                         });

}  // namespace
