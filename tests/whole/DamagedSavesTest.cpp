// Each save and each data table of the assets, damaged in each way, alone: the game starts, plays through
// the screens that read it, and keeps what the other files hold. A save that cannot be read at all is kept
// as it is.

#include "app/GameConfig.h"
#include "app/storage/CryptoFile.h"
#include "classic/hub/MainLayer.h"
#include "desktop/Options.h"
#include "engine/io/Database.h"
#include "events/challenge/Challenge.h"
#include "events/invite/Invite.h"
#include "linkstars/data/LevelData.h"
#include "puzzle/rules/PStageData.h"
#include "puzzle/select/puzzleManager.h"
#include "rewards/missions/AchievementManager.h"
#include "rewards/slots/Solts.h"
#include "rewards/titles/TAchievementManager.h"
#include "stage/data/StageTables.h"
#include "stage/model/GameManager.h"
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
    /// `check` runs as each launch begins.
    void playTwiceThrough(const std::vector<const char*>& screens, bool balanceLostAtFirst = false,
                          const std::function<void()>& check = {}) {
        plant("luckystars", kBalance);
        for (int launch = 0; launch < 2; ++launch) {
            SCOPED_TRACE(fmt::format("launch {}", launch));
            play([&](Player& player) {
                if (!balanceLostAtFirst || launch > 0) {
                    EXPECT_EQ(g_mainLayer->getPropNum(kPropLuckyStars), kBalance);
                }
                if (check) check();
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

/// Two launches on a settings store that `damage` made, each finding the balance and the puzzles won.
class DamagedSettings : public DamagedFile {
protected:
    void playTwiceAfter(const std::function<void(const std::string& store)>& damage) {
        constexpr int kStars = 500;
        constexpr int kPuzzlesWon = 12;
        // The first start gives the starting stars.
        play([](Player&) {});
        plant("luckystars", kStars);
        plant("eazyComplete", kPuzzlesWon);
        play([](Player&) {});
        damage(saves / "settings.db");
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
};

TEST_F(DamagedSettings, WhoseIndexLostItsKeysKeepEverySetting) {
    playTwiceAfter([](const std::string& path) {
        engine::Database store(path);
        loseTheKeysOf(store, "settings");
    });
}

TEST_F(DamagedSettings, WhoseStarsWereGivenTheRowidOfTheNextRowKeepEverySetting) {
    playTwiceAfter([](const std::string& path) {
        engine::Database(path).execute("PRAGMA wal_checkpoint(TRUNCATE)");
        shareTheRowidOf(path, "luckystars");
    });
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedSaves,
                         testing::Combine(testing::ValuesIn(kSaves), testing::ValuesIn(kDamages)),
                         [](const auto& info) {
                             return caseName(std::get<0>(info.param).name, std::get<1>(info.param));
                         });

/// The files among the saves; a store that cannot be opened is SQLite's to refuse.
std::vector<Save> filesAmong(const std::vector<Save>& saves) {
    std::vector<Save> files;
    std::ranges::copy_if(saves, std::back_inserter(files),
                         [](const Save& save) { return save.kind != Kind::Database; });
    return files;
}

/// What may lie where a file should be, and cannot be read.
const std::vector<std::string> kUnreadables{"a folder", "a broken link"};

class UnreadableSaves : public DamagedFile,
                        public testing::WithParamInterface<std::tuple<Save, std::string>> {};

TEST_P(UnreadableSaves, AreLeftAsTheyAreWhileTheGamePlaysOn) {
    namespace fs = std::filesystem;
    const auto& [save, what] = GetParam();
    const fs::path path = saves / save.name;
    // As on a card that is not mounted.
    const fs::path elsewhere = saves.path() / "card" / save.name;
    const std::string inside = fmt::format("{}/kept", save.name);
    play([](Player&) {});
    fs::remove(path);
    what == "a folder" ? saves.write(inside, "kept") : fs::create_symlink(elsewhere, path);
    playTwiceThrough(save.screens);
    if (what == "a folder") {
        EXPECT_EQ(saves.read(inside), "kept");
    } else {
        ASSERT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(fs::read_symlink(path), elsewhere);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, UnreadableSaves,
                         testing::Combine(testing::ValuesIn(filesAmong(kSaves)),
                                          testing::ValuesIn(kUnreadables)),
                         [](const auto& info) {
                             return caseName(std::get<0>(info.param).name, std::get<1>(info.param));
                         });

struct Table {
    const char* path;
    std::vector<const char*> screens;
    /// What the game reads from it, in short, when nothing in the file reads as the table.
    const char* defaults;
    /// Its first line names the columns, so that a file of one line holds no entries.
    bool headed = true;
};

const std::vector<Table> kTables{
    {"config.json", {"classic-play", "stage-play"}, "key '', server '', mask 0"},
    {"mission_ios.json", {"missions"}, "version 0"},
    {"challenge_ios.json", {"events-challenges"}, "stage 0, award 0"},
    {"slots.json", {"slots"}, "none"},
    {"invite_server.json", {"invitation"}, "server ''"},
    {"t_achievement_en.json", {"titles"}, "none"},
    {"stageData.csv", {"stage-select", "stage-play"}, "none"},
    {"stagePoint.csv", {"stage-gifts", "stage-select"}, "none"},
    {"stagetips3.csv", {"stage-play"}, "none"},
    {"flowRes/data/Gamelevel01.csv", {"links-packages", "links-levels"}, "0 levels, the first of 0 paths"},
    {"puzzles/jmstage1.csv", {"puzzle-select", "puzzle-play"}, "0 stars", false},
};

void PrintTo(const Table& table, std::ostream* out) {
    *out << table.path;
}

/// How many entries the game found in a table, and the first of them.
template <class Entries, class Show>
std::string entriesOf(const Entries& entries, Show show) {
    return entries.empty() ? "none" : fmt::format("{}, the first {}", entries.size(), show(*entries.begin()));
}

/// What the game holds of each table, in short, as a launch begins.
std::string readingOf(std::string_view path) {
    if (path == "config.json") {
        const GameConfig& config = gameConfig();
        return fmt::format("key '{}', server '{}', mask {}", config.saveKey, config.contentServer,
                           config.tableMask);
    }
    if (path == "mission_ios.json") {
        // This edition reads no missions; the catalogue is read as an edition that does would read it.
        const Ref<AchievementManager> missions = make<AchievementManager>();
        missions->disabled = false;
        missions->load();
        return fmt::format("version {}", missions->catalogueVersion());
    }
    if (path == "challenge_ios.json") {
        const ChallengeItem challenge = Challenge::GetInstance()->CurrentChallenge();
        return fmt::format("stage {}, award {}", challenge.stage, challenge.award);
    }
    if (path == "slots.json") {
        // A reply of offers alone takes its awards from the table.
        const auto awards = Solts::parseJSON(R"({"slots":[{"times":1,"pos":0,"stars":1}]})").awards;
        return entriesOf(awards, [](const Solts::AwardItem& award) { return award.number; });
    }
    if (path == "invite_server.json") return fmt::format("server '{}'", Invite::get()->getServer());
    if (path == "t_achievement_en.json")
        return entriesOf(titles().tasks(), [](const taClassicTask& task) { return task.target; });
    if (path == "stageData.csv")
        return entriesOf(GameManager::get()->stages, [](const STAGE_INFO& stage) { return stage.target; });
    if (path == "stagePoint.csv")
        return entriesOf(GameManager::get()->gifts,
                         [](const STAGEPOINT_INFO& gift) { return gift.starsNeeded; });
    if (path == "stagetips3.csv")
        return entriesOf(stage::loadTips(), [](const std::string& tip) { return tip; });
    if (path == "flowRes/data/Gamelevel01.csv") {
        LevelData& levels = *LevelData::getInstance();
        levels.levelBag("Gamelevel01");
        return fmt::format("{} levels, the first of {} paths", levels.levelCount,
                           levels.loadLevelData(1).pathCount());
    }
    if (path == "puzzles/jmstage1.csv") {
        const PStageData board(puzzleFileOf(1));
        return fmt::format("{} stars", std::ranges::count_if(
                                           board, [](PStarType star) { return star != PStarType::Empty; }));
    }
    ADD_FAILURE() << "no reading of " << path;
    return {};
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
    play([&](Player&) {
        for (const Table& each : kTables) {
            remember(caseName(each.path, "whole"), readingOf(each.path));
            EXPECT_NE(readingOf(each.path), each.defaults) << each.path << " is not read whole";
        }
    });
    std::filesystem::remove(assets / table.path);
    assets.write(table.path, damagedForm(damage, whole, wrongType));
    // A table of lines keeps the lines that read, so that only a JSON table is wholly lost to any damage.
    const bool leavesDefaults =
        isJson || damage == "empty" || (damage == "of the wrong type" && table.headed);
    playTwiceThrough(table.screens, false, [&] {
        for (const Table& each : kTables) {
            const std::string reading = readingOf(each.path);
            if (each.path != table.path) {
                EXPECT_EQ(reading, recall(caseName(each.path, "whole"))) << each.path << " is read otherwise";
            } else if (leavesDefaults) {
                EXPECT_EQ(reading, table.defaults);
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EachTable, DamagedTables,
                         testing::Combine(testing::ValuesIn(kTables), testing::ValuesIn(kDamages)),
                         [](const auto& info) {
                             return caseName(std::get<0>(info.param).path, std::get<1>(info.param));
                         });

}  // namespace
