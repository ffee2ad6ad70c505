/*
 * Checks that saves survive a full disk, a kill, damage and paths that cannot be read. A test
 * plants files in its own temporary folder, runs what would harm the test process itself (a
 * file-size limit, a change of user, a kill) in a child process, and afterwards looks at what lies
 * in the folder. Trouble is reported through posted tasks, so a test calls runPostedTasks() before
 * it counts what the game heard. Damaged stores are opened with the game's schema, which either
 * copies their readable rows into a new store and sets the old one aside, or leaves the file
 * untouched and refuses writes.
 */
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <map>
#include <span>
#include <thread>

#include "engine/Engine.h"
#include "engine/io/SettingsBatch.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DamagedStores.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The writable path and the log sink belong to the whole process, so the fixture sets both for its
// test and lets go of the sink at the end.
class Storage : public testing::Test {
protected:
    Storage() {
        // What an earlier test reported is not heard in this one.
        runPostedTasks();
        settings::close();
        files::setWritablePath(folder.path().string());
        setLogSink([this](LogLevel, std::string_view line) { log += line; });
    }

    ~Storage() override {
        // Closing comes first so that what it logs still reaches `log`; the sink must be gone
        // before this object is, as it holds a pointer to it.
        settings::close();
        setLogSink({});
        // What a test told the player is not for a later one's child process to hear.
        runPostedTasks();
    }

    /// From now on no file of this process can grow beyond a few bytes.
    static void fillTheDisk(rlim_t room = 8) {
        // By default a write beyond the limit kills the process with SIGXFSZ; with the signal
        // ignored the write fails with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // Just the soft limit is lowered. The hard one stays infinite, which lets freeTheDisk()
        // raise the soft one again without privileges.
        const rlimit limit{room, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    static void freeTheDisk() { fillTheDisk(RLIM_INFINITY); }

    // Without an ORDER BY SQLite scans the table by rowid, so the numbers come back in the order
    // of their insertion.
    static std::vector<int> numbersIn(Database& database) {
        std::vector<int> numbers;
        for (const SqlRow& row : database.query("SELECT n FROM t")) numbers.push_back(row[0].asInt());
        return numbers;
    }

    /// Writes that stay in the store's log: the process that made them is killed before it can close it.
    static void leaveInTheLog(const std::string& store, const std::function<void(Database&)>& writes) {
        // SIGKILL cannot be caught, so no destructor runs and no close copies the log into the
        // store; the `-wal` file stays beside it for the parent to find.
        EXPECT_EXIT(
            {
                Database database(store);
                writes(database);
                std::raise(SIGKILL);
            },
            testing::KilledBySignal(SIGKILL), "");
    }

    TempFolder folder;
    std::string log;
};

TEST_F(Storage, AReplacementThatFailsHalfWayLeavesTheOldFile) {
    // The length is spelled out because the bytes hold a null: without it the string would end
    // after `old`.
    const std::string bytes("old\0save", 8);
    ASSERT_TRUE(files::replace(files::writable("save"), bytes));
    inChildProcess([&] {
        fillTheDisk();
        // 100 bytes against a limit of 8, so the write stops part of the way through.
        const bool replaced = files::replace(files::writable("save"), std::string(100, 'x'));
        freeTheDisk();
        EXPECT_FALSE(replaced);
        EXPECT_THAT(log, HasSubstr("cannot write"));
    });
    EXPECT_EQ(files::read(files::writable("save")), bytes);
    EXPECT_FALSE(folder.has("save.new"));
    EXPECT_EQ(files::read(folder.path().string()), std::nullopt);
}

TEST_F(Storage, TheGameHearsOnceOfWritesThatTheDiskRefused) {
    inChildProcess([&] {
        int heard = 0;
        onFirstFailedWrite([&](SaveTrouble trouble) {
            EXPECT_EQ(trouble, SaveTrouble::Refused);
            ++heard;
        });
        Database database(folder / "test.db");
        EXPECT_FALSE(database.execute("CREATE TABLE t(n"));
        runPostedTasks();
        EXPECT_EQ(heard, 0) << "a statement's own fault is no failed save";

        fillTheDisk();
        // The report is merely posted here; the handler runs inside runPostedTasks(), which is why
        // the count is still 0 right after the failure.
        EXPECT_FALSE(database.execute("CREATE TABLE t(n)"));
        EXPECT_EQ(heard, 0) << "heard off the game thread";
        runPostedTasks();
        EXPECT_EQ(heard, 1);
        // A second refused write, through another interface, adds nothing: the handler hears of
        // this kind of trouble once.
        EXPECT_FALSE(files::replace(files::writable("save"), std::string(100, 'x')));
        runPostedTasks();
        freeTheDisk();
        EXPECT_EQ(heard, 1);
    });
}

/// What may lie where a save should, and is no file that can be read.
const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> kUnreadables{
    {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
    {"a broken link",
     [](const std::string& path) { std::filesystem::create_symlink(path + ".gone/x", path); }},
    {"a loop of links", [](const std::string& path) { std::filesystem::create_symlink(path, path); }},
    {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
};

TEST_F(Storage, WhatCannotBeReadIsReportedAndNeverWrittenOverWhetherReadOrNot) {
    for (const bool readFirst : {true, false}) {
        for (const auto& [what, plant] : kUnreadables) {
            SCOPED_TRACE(fmt::format("{}, read first: {}", what, readFirst));
            // The plants stay in the folder, so the second round needs names of its own, such as
            // `a pipe-true` and `a pipe-false`.
            const std::string path = files::writable(fmt::format("{}-{}", what, readFirst));
            plant(path);
            // symlink_status() looks at the link and not at its target, so a link that had been
            // replaced by a regular file would show up in the comparison below.
            const std::filesystem::file_type planted = std::filesystem::symlink_status(path).type();
            inChildProcess([&] {
                int heard = 0;
                onFirstFailedWrite([&](SaveTrouble trouble) {
                    EXPECT_EQ(trouble, SaveTrouble::Unreadable) << "it is no lack of room";
                    ++heard;
                });
                if (readFirst) {
                    // The pipe has no writer, so a plain blocking open would wait here for ever.
                    EXPECT_EQ(files::read(path), std::nullopt);
                    runPostedTasks();
                    EXPECT_EQ(heard, 1) << "the player hears of it before anything is saved";
                }
                EXPECT_FALSE(files::replace(path, "new"));
                runPostedTasks();
                // Once in both orders: either the read reported it and the refused replacement
                // adds nothing, or the replacement is the first to find out.
                EXPECT_EQ(heard, 1);
                EXPECT_THAT(log, HasSubstr("cannot read " + path));
            });
            EXPECT_EQ(std::filesystem::symlink_status(path).type(), planted);
            EXPECT_FALSE(folder.has(std::filesystem::path(path).filename().string() + ".new"));
        }
    }
}

TEST_F(Storage, TheGameHearsOnceOfEachTroubleAsItFirstMeetsIt) {
    inChildProcess([] {
        std::vector<SaveTrouble> heard;
        onFirstFailedWrite([&](SaveTrouble trouble) { heard.push_back(trouble); });
        for (int time = 0; time < 2; ++time) {
            reportLostSave();
            // This one comes from another thread, as a background write would. Joining at once
            // fixes its place between the other two.
            std::thread(reportFailedWrite).join();
            reportUnreadableSave();
            runPostedTasks();
        }
        EXPECT_THAT(heard, ElementsAre(SaveTrouble::Lost, SaveTrouble::Refused, SaveTrouble::Unreadable));
    });
}

TEST_F(Storage, AFileWithinItsLengthIsReadAndOneBeyondItIsDamage) {
    folder.write("at the bound", "0123");
    folder.write("one over", "01234");
    folder.write("empty", "");
    inChildProcess([&] {
        int heard = 0;
        onFirstFailedWrite([&](SaveTrouble) { ++heard; });
        // The bound below is 4 bytes: `0123` just fits, `01234` is one too many. An empty file
        // counts as read, not as absent, and a missing folder on the way counts as absent, not as
        // an error.
        for (const auto& [name, reading] : {std::pair{"missing", files::Reading::Absent},
                                            {"missing/on/the/way", files::Reading::Absent},
                                            {"at the bound", files::Reading::Done},
                                            {"one over", files::Reading::TooLong},
                                            {"empty", files::Reading::Done}}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(files::load(files::writable(name), 4).reading, reading);
            EXPECT_FALSE(files::isHeld(files::writable(name)));
        }
        EXPECT_EQ(files::load(files::writable("at the bound"), 4).bytes, "0123");
        runPostedTasks();
        EXPECT_EQ(heard, 0) << "nothing is lost until something is written over it";
        EXPECT_TRUE(files::replace(files::writable("missing"), "new"));
        // Replacing the file found too long has to keep its five bytes as `one over.corrupt`,
        // which is checked after the child ends.
        EXPECT_TRUE(files::replace(files::writable("one over"), "new"));
        EXPECT_EQ(files::load(files::writable("one over")).bytes, "new");
    });
    EXPECT_EQ(folder.read("one over.corrupt"), "01234");
    EXPECT_FALSE(folder.has("at the bound.corrupt"));
}

TEST_F(Storage, AFileThatEndsBeforeItsLengthIsReadToWhereItEnds) {
    // Such a file claims a page and holds a line, as one cut while it is read.
    const std::string shorter = "/sys/kernel/mm/transparent_hugepage/enabled";
    struct stat status {};
    if (::stat(shorter.c_str(), &status) != 0 || status.st_size == 0) GTEST_SKIP() << "no such file here";
    // A load that kept waiting for the bytes that st_size promises would be ended by the alarm
    // after five seconds, and death by a signal is not the exit code 0 asked for.
    EXPECT_EXIT(
        {
            alarm(5);
            const files::Contents contents = files::load(shorter);
            const bool ended = contents.reading == files::Reading::Done && !contents.bytes.empty() &&
                               std::cmp_less(contents.bytes.size(), status.st_size);
            std::_Exit(ended ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

/// Files that readers found and could make nothing of, and what lay aside before.
struct Garbled {
    const char* name;
    std::string bytes;
    std::vector<const char*> asideBefore;
    // The first free name: `.corrupt`, then `.corrupt2`, then `.corrupt3`.
    const char* keptAs;
};

TEST_F(Storage, AFileThatHoldsNoSaveIsKeptAsideByteForByteBeforeItIsWrittenOver) {
    const std::vector<Garbled> cases{
        {"save", std::string("cut\0sh", 6), {}, "save.corrupt"},
        {"twice", "x", {"twice.corrupt"}, "twice.corrupt2"},
        {"thrice", "y", {"thrice.corrupt", "thrice.corrupt2"}, "thrice.corrupt3"},
    };
    for (const Garbled& each : cases) {
        folder.write(each.name, each.bytes);
        for (const char* aside : each.asideBefore) folder.write(aside, "earlier");
    }
    folder.write("whole", "whole");
    inChildProcess([&] {
        int heard = 0;
        onFirstFailedWrite([&](SaveTrouble trouble) {
            EXPECT_EQ(trouble, SaveTrouble::Lost);
            ++heard;
        });
        // Marks the files and leaves them in place for now. A mark on a file that does not exist
        // must not hinder its first write.
        for (const Garbled& each : cases) files::keepBeforeReplacing(files::writable(each.name));
        files::keepBeforeReplacing(files::writable("never there"));
        runPostedTasks();
        EXPECT_EQ(heard, 0) << "kept in place, nothing is lost yet";
        // `save` comes twice: the mark is used up by the first write, so the second simply
        // replaces `new` and makes no `save.corrupt2`. `whole` was never marked.
        for (const char* name : {"save", "twice", "thrice", "save", "whole", "never there"}) {
            EXPECT_TRUE(files::replace(files::writable(name), "new")) << name;
        }
        runPostedTasks();
        EXPECT_EQ(heard, 1);
    });
    for (const Garbled& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(folder.read(each.name), "new");
        EXPECT_EQ(folder.read(each.keptAs), each.bytes);
        for (const char* aside : each.asideBefore) EXPECT_EQ(folder.read(aside), "earlier");
    }
    EXPECT_FALSE(folder.has("save.corrupt2")) << "kept once, then written as any other";
    for (const char* name : {"whole.corrupt", "never there.corrupt"}) EXPECT_FALSE(folder.has(name));
}

TEST_F(Storage, AFileThatRefusesToOpenIsKeptAsItIs) {
    // Permission bits do not hold root back, so the child has to become another user before the
    // refusal can be seen.
    if (geteuid() != 0) GTEST_SKIP() << "giving the file away takes root";
    constexpr uid_t kNobody = 65534;
    folder.write("save", "old");
    // Anyone may write the folder, but only its owner read the file.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    std::filesystem::permissions(folder / "save", std::filesystem::perms::owner_read);
    inChildProcess([&] {
        // The group goes first: after setuid() the process no longer has the right to change it.
        ASSERT_EQ(setgid(kNobody), 0);
        ASSERT_EQ(setuid(kNobody), 0);
        // So that the leak checker may still look at this process.
        prctl(PR_SET_DUMPABLE, 1);
        EXPECT_EQ(files::read(files::writable("save")), std::nullopt);
        // The folder can be written, so putting a new file in place would succeed; it must be
        // refused because the old bytes could not be read.
        EXPECT_FALSE(files::replace(files::writable("save"), "new"));
        EXPECT_THAT(log, HasSubstr("Permission denied"));
    });
    EXPECT_EQ(folder.read("save"), "old");
}

TEST_F(Storage, OnlyFlushedSettingsOutliveAKill) {
    // Everything up to flush() must be found by the parent; the later write of 8 is lost with the
    // process, so `int` reads -7. Quotes in a key and in a value would break a statement glued
    // together from text.
    EXPECT_EXIT(
        {
            settings::setBool("bool", true);
            settings::setInt("int", -7);
            settings::setFloat("float", 0.3F);
            settings::setString("it's", "幸运星'; DROP TABLE settings");
            settings::flush();
            settings::setInt("int", 8);
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(settings::getBool("bool"));
    EXPECT_EQ(settings::getInt("int"), -7);
    EXPECT_EQ(settings::getFloat("float"), 0.3F);
    EXPECT_EQ(settings::getString("it's"), "幸运星'; DROP TABLE settings");
    EXPECT_EQ(settings::getInt("absent", 20), 20);
}

TEST_F(Storage, ABatchOfSettingsIsStoredWholeOrNotAtAll) {
    const auto store = [](int value) {
        const settings::Batch batch;
        settings::setInt("paid", value);
        settings::flush();
    };
    // The first store() runs on its own and is complete when it returns. The second is nested in
    // `unfinished`, which never ends, so neither its flush nor the end of its own batch may make
    // the 2 last.
    EXPECT_EXIT(
        {
            store(1);
            const settings::Batch unfinished;
            store(2);
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(settings::getInt("paid"), 1);
}

TEST_F(Storage, SettingsThatCouldNotBeWrittenGoOutWithTheNextFlush) {
    inChildProcess([] {
        settings::setInt("stars", 20);
        fillTheDisk();
        // The refused values must stay pending: the second flush, with no new setInt(), has to
        // write the 20.
        const bool flushed = settings::flush();
        freeTheDisk();
        EXPECT_FALSE(flushed);
        EXPECT_TRUE(settings::flush());
    });
    EXPECT_EQ(settings::getInt("stars"), 20);
}

TEST_F(Storage, AStoreOfWhichNothingReadsIsKeptAsideAndBegunAnew) {
    settings::setInt("stars", 20);
    settings::close();
    // Read after close(), when the store is one file with nothing left in a log.
    const std::string whole = folder.read("settings.db");
    std::string torn = whole;
    // The first third stays, header included, so SQLite still takes the file for a database and
    // meets the damage further in.
    std::fill(torn.begin() + torn.size() / 3, torn.end(), '\xFF');
    {
        Database other(folder / "other.db");
        other.execute("CREATE TABLE settings(name, number)");
    }
    const std::string otherShape = folder.read("other.db");

    // The asides of earlier rounds stay in the folder, so each round takes the next number.
    for (const auto& [damage, aside] : {std::pair{std::string(500, 'x'), "settings.db.corrupt"},
                                        {torn, "settings.db.corrupt2"},
                                        {otherShape, "settings.db.corrupt3"}}) {
        // Written while the settings are closed; has() then opens the store and finds the damage,
        // and `stars` is gone with it.
        folder.write("settings.db", damage);
        EXPECT_FALSE(settings::has("stars"));
        settings::setInt("stars", 5);
        settings::close();
        EXPECT_EQ(settings::getInt("stars"), 5);
        settings::close();
        EXPECT_EQ(folder.read(aside), damage);
    }
}

/// A store like one of the game's: tables of a key and a value, the first of them damaged.
struct DamagedStore {
    // LostKeys leaves the rows but cuts them off from the index of their key; GarbledPage
    // overwrites one page of the rows themselves.
    enum class Damage { LostKeys, GarbledPage };

    const char* name;
    std::vector<std::string> schema;
    Damage damage;
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const DamagedStore& store, std::ostream* out) {
    *out << store.name;
}

// Builds stores with known rows, damages them in a chosen way and reads back what a salvage kept.
// The helpers rely on the key being the first column and the value the second.
class Salvage : public Storage {
protected:
    /// Enough that a table spans many pages.
    static constexpr int kRows = 600;
    /// The key of the last write, which stays in the log.
    static constexpr int kLastKey = kRows;
    /// Where the index lost its keys, a replacing write of this key adds a second row of it.
    static constexpr int kRewrittenKey = 7;
    static constexpr const char* kRewrittenValue = "written after the keys were lost";

    // The value follows from the key, 100 times one letter: key 7 gives `h`, key 600 gives `c`, as
    // 600 % 26 is 2.
    static std::string valueOf(int key) { return std::string(100, static_cast<char>('a' + key % 26)); }

    /// The keys that the table holds, in order.
    static std::vector<int> keysIn(Database& store, const std::string& table) {
        std::vector<int> keys;
        for (const SqlRow& row : store.query(fmt::format("SELECT * FROM \"{}\"", table)))
            keys.push_back(row[0].asInt());
        std::ranges::sort(keys);
        return keys;
    }

    /// The values of the rows of `key`.
    static std::vector<std::string> valuesOf(Database& store, const std::string& table, int key) {
        // The keys are compared here and not in a WHERE, which SQLite could answer from the unique
        // index and so hide a second row of the same key.
        std::vector<std::string> values;
        for (const SqlRow& row : store.query(fmt::format("SELECT * FROM \"{}\"", table)))
            if (row[0].asInt() == key) values.push_back(row[1].asText());
        return values;
    }

    /// Each table of `schema` with rows 0 to kRows - 1, and the first with one more, kLastKey, in its log.
    void makeStore(const std::string& path, const DamagedStore& store) const {
        const std::vector<std::string> tables = tablesOf(store);
        {
            // This object is gone before the pages are listed, so the rows are in the file itself
            // and not just in its log.
            Database database(path, store.schema);
            database.createTables();
            database.transaction([&] {
                for (const std::string& table : tables)
                    for (int key = 0; key < kRows; ++key)
                        database.execute(fmt::format("INSERT INTO \"{}\" VALUES(?, ?)", table),
                                         {key, valueOf(key)});
                return true;
            });
        }
        // Listed while the file is still whole; after the writes below the log would take part in
        // the answer.
        const std::vector<int> leaves = leafPagesOf(path, tables[0]);
        // The process is killed with kLastKey still in the log, so a salvage that read the file
        // alone would lose row 600.
        leaveInTheLog(path, [&](Database& database) {
            database.execute(fmt::format("INSERT INTO \"{}\" VALUES(?, ?)", tables[0]),
                             {kLastKey, valueOf(kLastKey)});
            if (store.damage != DamagedStore::Damage::LostKeys) return;
            // With the keys gone from the index the REPLACE below finds no conflict: it adds a
            // second row 7 where it would have replaced the first.
            loseTheKeysOf(database, tables[0]);
            database.execute(fmt::format("INSERT OR REPLACE INTO \"{}\" VALUES(?, ?)", tables[0]),
                             {kRewrittenKey, kRewrittenValue});
        });
        // The last write went to the last page, which the log holds; this one is read from the file.
        if (store.damage == DamagedStore::Damage::GarbledPage) garblePage(path, leaves[leaves.size() / 2]);
    }

    // Lets SQLite read the schema, in a database in memory, rather than picking the names out of
    // the statements.
    static std::vector<std::string> tablesOf(const DamagedStore& store) {
        Database schema(":memory:", store.schema);
        schema.createTables();
        std::vector<std::string> tables;
        // The filter drops `sqlite_sequence`, which AUTOINCREMENT brings along. The order is that
        // of creation, so element 0 is the table that gets damaged.
        for (const SqlRow& row : schema.query("SELECT name FROM sqlite_master WHERE type = 'table' "
                                              "AND name NOT LIKE 'sqlite%' ORDER BY rowid"))
            tables.push_back(row[0].asText());
        return tables;
    }

    static std::vector<int> leafPagesOf(const std::string& path, const std::string& table) {
        Database database(path);
        std::vector<int> pages;
        // dbstat lists the index behind a text key under a name of its own, so these are pages of
        // rows and none of keys.
        for (const SqlRow& row :
             database.query("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf'", {table}))
            pages.push_back(row[0].asInt());
        return pages;
    }

    static void garblePage(const std::string& path, int page) {
        constexpr int kPageSize = 4096;
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Pages count from 1: page 3 starts at byte 2 * 4096 = 8192.
        file.seekp(std::streamoff(page - 1) * kPageSize);
        file << std::string(kPageSize, '\xFF');
    }
};

const std::vector<DamagedStore> kDamagedStores{
    {"settings.db",
     {"CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)"},
     DamagedStore::Damage::LostKeys},
    // Keyed by text, its rowids are nothing but the order of its rows, by which those past the page are
    // found.
    {"settings.db",
     {"CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)"},
     DamagedStore::Damage::GarbledPage},
    {"stagedatas.db",
     {"CREATE TABLE IF NOT EXISTS STAGEDATAS(STAGE INT PRIMARY KEY NOT NULL, SCORE NOT NULL)"},
     DamagedStore::Damage::LostKeys},
    {"classics.db",
     {"CREATE TABLE IF NOT EXISTS CLASSIC(ID INTEGER PRIMARY KEY NOT NULL, hammerIndex NOT NULL)"},
     DamagedStore::Damage::GarbledPage},
    {"lottery.db",
     {"CREATE TABLE IF NOT EXISTS LOTTERY(ID INTEGER PRIMARY KEY autoincrement, TYPE NOT NULL)"},
     DamagedStore::Damage::GarbledPage},
    {"Solts.db",
     {"CREATE TABLE IF NOT EXISTS SOLTS(ID INTEGER PRIMARY KEY autoincrement, TIMES INT NOT NULL)",
      "CREATE TABLE IF NOT EXISTS AWARD(ID INTEGER PRIMARY KEY autoincrement, TYPE INT NOT NULL)"},
     DamagedStore::Damage::GarbledPage},
    {"activecenter.db",
     {"CREATE TABLE IF NOT EXISTS PAY(ID INTEGER PRIMARY KEY autoincrement, state INT NOT NULL)",
      "CREATE TABLE IF NOT EXISTS CHALLENGE(ID INTEGER PRIMARY KEY autoincrement, state INT NOT NULL)",
      "CREATE TABLE IF NOT EXISTS GIFTBAG(ID INTEGER PRIMARY KEY autoincrement, state INT NOT NULL)"},
     DamagedStore::Damage::GarbledPage},
};

class SalvageOf : public Salvage, public testing::WithParamInterface<DamagedStore> {};

TEST_P(SalvageOf, KeepsEveryRowThatReadsAndSetsTheDamagedFileAside) {
    const DamagedStore& store = GetParam();
    const std::string path = folder / store.name;
    makeStore(path, store);
    // Taken before the store is opened with its schema, which moves these files aside.
    const std::string damaged = folder.read(store.name);
    const std::string damagedLog = folder.read(fmt::format("{}-wal", store.name));
    ASSERT_FALSE(damagedLog.empty());

    Database salvaged(path, store.schema);
    EXPECT_TRUE(salvaged.createTables());
    const std::vector<std::string> tables = tablesOf(store);
    const std::vector<int> keys = keysIn(salvaged, tables[0]);
    if (store.damage == DamagedStore::Damage::LostKeys) {
        // Keys 0 to 600 make 601. The log counts 602 with the extra table's row, so the older row
        // 7 gives way to the newer and is not counted.
        EXPECT_EQ(keys.size(), kRows + 1);
        // With the one row of the table that took the index.
        EXPECT_THAT(log, HasSubstr(fmt::format("all {} rows of it are kept", kRows + 2)));
        EXPECT_THAT(valuesOf(salvaged, tables[0], kRewrittenKey), ElementsAre(kRewrittenValue))
            << "the later of the two rows of one key";
    } else {
        // Only the rows of the garbled page are lost: those on either side of it read.
        EXPECT_THAT(keys, testing::AllOf(testing::Contains(0), testing::Contains(kRows - 1)));
        // Rows carry 100 bytes or more, so a page of 4096 holds at most 40 of them: at least 561
        // of the 601 remain, which clears the bound of 550.
        EXPECT_THAT(keys.size(), testing::AllOf(testing::Gt(kRows - 50), testing::Lt(kRows)));
        std::size_t kept = 0;
        for (const std::string& table : tables) kept += keysIn(salvaged, table).size();
        EXPECT_THAT(log, HasSubstr(fmt::format("; {} rows of it are kept", kept)));
        EXPECT_THAT(log, HasSubstr("the rest could not be read"));
    }
    EXPECT_THAT(keys, testing::Contains(kLastKey)) << "the last write, which was in the log";
    for (const std::string& table : std::span(tables).subspan(1))
        EXPECT_EQ(keysIn(salvaged, table).size(), kRows) << table;

    // The salvaged store is whole: a replacing write replaces.
    EXPECT_TRUE(salvaged.execute(fmt::format("INSERT OR REPLACE INTO \"{}\" VALUES(1, 'new')", tables[0])));
    // Two rows here would mean that the new table has no working index on its key.
    EXPECT_EQ(std::ranges::count(keysIn(salvaged, tables[0]), 1), 1);
    EXPECT_EQ(folder.read(fmt::format("{}.corrupt", store.name)), damaged);
    EXPECT_EQ(folder.read(fmt::format("{}.corrupt-wal", store.name)), damagedLog);
    EXPECT_FALSE(folder.has(fmt::format("{}.new", store.name)));
}

// Names of tests may hold only letters, digits and underscores, and no two may be equal.
// `settings.db` comes twice, so the damage is part of the name: `settings_db_lost_keys`.
INSTANTIATE_TEST_SUITE_P(EachStore, SalvageOf, testing::ValuesIn(kDamagedStores), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, '.', '_');
    return name + (info.param.damage == DamagedStore::Damage::LostKeys ? "_lost_keys" : "_garbled_page");
});

TEST_F(Salvage, AStoreLeftAsItWasReadsTheRowsBeforeItsDamage) {
    const DamagedStore store{"settings.db",
                             {"CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)"},
                             DamagedStore::Damage::GarbledPage};
    makeStore(folder / store.name, store);
    // The limit of 40000 bytes lies between the two needs: the log's index takes 32768, while 600
    // values of 100 bytes alone make 60000.
    inChildProcess([&] {
        // Room for the log's index, not for the copy.
        fillTheDisk(40000);
        Database left(folder / store.name, store.schema);
        left.createTables();
        const std::vector<int> keys = keysIn(left, "settings");
        freeTheDisk();
        EXPECT_THAT(log, HasSubstr("is left as it was"));
        EXPECT_THAT(keys, testing::AllOf(testing::Contains(0), testing::SizeIs(testing::Lt(kRows))));
    });
}

TEST_F(Storage, TwoRowsThatDamageGaveOneRowidAreBothKept) {
    const std::vector<std::string> schema{"CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)"};
    // In the order of their rowids.
    const std::map<std::string, int> stored{{"isFirstPlay", 1},
                                            {"last_login_time", 1700000000},
                                            {"luckystars", 500},
                                            {"pack_1", 3},
                                            {"total_login_days", 4}};
    {
        Database store(folder / "settings.db", schema);
        store.createTables();
        // A std::map gives its keys in sorted order, so the rowids run from 1 to 5, with
        // `last_login_time` at 2 and `luckystars` at 3.
        for (const auto& [key, value] : stored)
            store.execute("INSERT INTO settings VALUES(?, ?)", {key, value});
    }
    for (const char* key : {"luckystars", "last_login_time"}) shareTheRowidOf(folder / "settings.db", key);

    Database salvaged(folder / "settings.db", schema);
    EXPECT_TRUE(salvaged.createTables());
    std::map<std::string, int> found;
    for (const SqlRow& row : salvaged.query("SELECT key, value FROM settings"))
        found[row[0].asText()] = row[1].asInt();
    EXPECT_EQ(found, stored);
    // The log has to name all 5 rows; copying by rowid alone would let one row of a pair take the
    // other's place.
    EXPECT_THAT(log, HasSubstr(fmt::format("all {} rows of it are kept", stored.size())));
    EXPECT_TRUE(folder.has("settings.db.corrupt"));
}

TEST_F(Storage, TheCopyFollowsTheSchemaAsSQLiteReadsItAndAsTheGameMakesIt) {
    const std::vector<std::string> schema{
        "CREATE TABLE IF NOT EXISTS CLASSIC(ID INTEGER PRIMARY KEY NOT NULL, score INT NOT NULL)",
        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)"};
    // Each as one damaged byte leaves the schema.
    const std::vector<std::array<const char*, 3>> damages{
        {"type", "table", "tablE"}, {"sql", "INTEGER PRIMARY KEY", "INTEGEX PRIMARY KEY"}};
    // `tablE` does not equal `table` in a query of sqlite_master, and INTEGEX no longer makes ID
    // the rowid, so either byte changes what the store says of itself while the rows stay intact.
    for (const auto& [column, from, to] : damages) {
        SCOPED_TRACE(to);
        const std::string path = folder / fmt::format("{}.db", to);
        {
            Database store(path, schema);
            store.createTables();
            for (int id = 1; id <= 4; ++id) {
                store.execute("INSERT INTO CLASSIC VALUES(?, ?)", {id, id * 10});
                store.execute("INSERT INTO settings VALUES(?, ?)", {fmt::format("pack_{}", id), id});
            }
            // So that the store is salvaged.
            loseTheKeysOf(store, "settings");
            rewriteTheSchema(store, column, from, to);
        }
        Database salvaged(path, schema);
        EXPECT_TRUE(salvaged.createTables());
        std::vector<std::pair<int, int>> slots;
        for (const SqlRow& row : salvaged.query("SELECT ID, score FROM CLASSIC ORDER BY ID"))
            slots.emplace_back(row[0].asInt(), row[1].asInt());
        EXPECT_THAT(slots,
                    ElementsAre(std::pair{1, 10}, std::pair{2, 20}, std::pair{3, 30}, std::pair{4, 40}));
        // Four rows of each table and the one extra row make the 9 in the log.
        EXPECT_THAT(salvaged.query("SELECT key FROM settings"), testing::SizeIs(4));
        // With the one row of the table that took the index.
        EXPECT_THAT(log, HasSubstr("all 9 rows of it are kept"));
        EXPECT_TRUE(salvaged.execute("INSERT OR REPLACE INTO CLASSIC VALUES(1, 0)"));
        EXPECT_THAT(salvaged.query("SELECT ID FROM CLASSIC"), testing::SizeIs(4))
            << "the ID is the rowid again";
        // Otherwise the next round could find this round's message and pass without its own.
        log.clear();
    }
}

TEST_F(Storage, AStoreThatCannotBeSetAsideWholeIsLeftAsItWasAndNotWritten) {
    const std::string schema = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";
    // A file's name holds 255 bytes at most: at 245, "NAME.corrupt" fits but "NAME.corrupt-wal" does not; at
    // 250 not even "NAME.corrupt". A store made under a shorter name is given the long one.
    const std::vector<std::pair<int, bool>> cases{{245, true}, {250, true}, {250, false}};
    // `.corrupt` adds 8 bytes and `-wal` 4 more: 245 becomes 253 and then 257, while 250 becomes
    // 258 at once.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [length, damaged] = cases[i];
        SCOPED_TRACE(fmt::format("a name of {} bytes, {}", length, damaged ? "damaged" : "of another shape"));
        // One letter per case keeps the names apart, so that filesNow() below counts the files of
        // its own case alone.
        const std::string name(length, static_cast<char>('a' + i));
        const std::string path = folder / name;
        const std::string made = folder / "made.db";
        Database(made).execute(damaged ? schema : "CREATE TABLE settings(key TEXT, value)");
        Database(made).execute("INSERT INTO settings VALUES('stars', 500)");
        if (damaged) {
            // The row `last` lives in the log alone, so the store is spread over two files that
            // must be kept together.
            leaveInTheLog(made, [](Database& store) {
                store.execute("INSERT INTO settings VALUES('last', 1)");
                loseTheKeysOf(store, "settings");
            });
        }
        // SQLite finds a log by the name of its store, so the parts have to be renamed together.
        for (const char* part : {"", "-wal", "-shm"})
            if (folder.has(fmt::format("made.db{}", part))) std::filesystem::rename(made + part, path + part);
        // The store's file and its log, which SQLite may make anew while it is empty, by their sizes and
        // hashes.
        const auto filesNow = [&] {
            std::map<std::string, std::pair<std::size_t, std::size_t>> files;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
                const std::string file = entry.path().filename();
                const std::string bytes = folder.read(file);
                // The `-shm` file is an index that SQLite rebuilds from the log, and an empty log
                // holds nothing, so neither counts as a change.
                if (file.starts_with(name) && !file.ends_with("-shm") && !bytes.empty())
                    files[file] = {bytes.size(), std::hash<std::string>()(bytes)};
            }
            return files;
        };
        const auto before = filesNow();
        inChildProcess([&] {
            int heard = 0;
            onFirstFailedWrite([&](SaveTrouble) { ++heard; });
            {
                Database store(path, {schema});
                store.createTables();
                std::map<std::string, int> values;
                for (const SqlRow& row : store.query("SELECT key, value FROM settings"))
                    values[row[0].asText()] = row[1].asInt();
                EXPECT_EQ(values["stars"], 500);
                if (damaged) {
                    EXPECT_EQ(values["last"], 1) << "the last write, which is in the log";
                }
                // A write let through here would change a store of which no copy could be kept.
                EXPECT_FALSE(store.execute("INSERT OR REPLACE INTO settings VALUES('stars', 20)"));
            }
            runPostedTasks();
            EXPECT_EQ(heard, 1);
            EXPECT_THAT(log, HasSubstr("is left as it was"));
            EXPECT_THAT(log, testing::Not(HasSubstr("kept as")));
        });
        EXPECT_EQ(filesNow(), before);
    }
}

TEST_F(Storage, AStoreThatCannotBeWrittenInAFolderThatCanIsSalvaged) {
    settings::setInt("stars", 777);
    settings::close();
    const std::string whole = folder.read("settings.db");
    // Byte 18 is the version that a writer needs: past SQLite's own, it opens the file for reading only.
    for (const char version : {'\x03', '\x06', '\x82'}) {
        SCOPED_TRACE(fmt::format("version {}", static_cast<int>(version)));
        std::string found = whole;
        found[18] = version;
        folder.write("settings.db", found);
        // The first read opens the store, and the 777 has to come through the copy into a store
        // that can be written.
        EXPECT_EQ(settings::getInt("stars"), 777);
        settings::setInt("stars", 5);
        EXPECT_TRUE(settings::flush());
        settings::close();
        EXPECT_EQ(settings::getInt("stars"), 5);
        settings::close();
        EXPECT_TRUE(folder.read("settings.db.corrupt") == found);
        // Cleared away so that the next version finds `settings.db.corrupt` free again and does
        // not move on to the name with a 2.
        for (const char* part : {"", "-wal", "-shm"})
            std::filesystem::remove(folder / fmt::format("settings.db.corrupt{}", part));
    }
}

TEST_F(Storage, AStoreTheDiskHasNoRoomToOpenIsReadAndNotWritten) {
    settings::setInt("stars", 777);
    settings::close();
    // Without and with writes in its log, as a kill leaves them.
    for (const bool logged : {false, true}) {
        SCOPED_TRACE(logged ? "with its log" : "alone");
        // The new value 778 exists in the log alone: reading 777 in this round would mean that the
        // log was passed over.
        if (logged)
            leaveInTheLog(folder / "settings.db",
                          [](Database& store) { store.execute("UPDATE settings SET value = 778"); });
        const std::string before = folder.read("settings.db");
        const std::string beforeLog = folder.read("settings.db-wal");
        inChildProcess([&] {
            std::vector<SaveTrouble> heard;
            onFirstFailedWrite([&](SaveTrouble trouble) { heard.push_back(trouble); });
            // Under 32 KiB, which the index of the log takes.
            fillTheDisk(16 << 10);
            // 16384 bytes are half of what the index takes, so the store has to be read without
            // building that file.
            EXPECT_EQ(settings::getInt("stars"), logged ? 778 : 777);
            settings::setInt("stars", 5);
            EXPECT_FALSE(settings::flush());
            // Nor once there is room again in the same run.
            freeTheDisk();
            // Closed and opened again with room to spare, the store stays read-only for the rest
            // of this process and reads as before.
            settings::close();
            EXPECT_EQ(settings::getInt("stars"), logged ? 778 : 777);
            settings::setInt("stars", 5);
            EXPECT_FALSE(settings::flush());
            settings::close();
            runPostedTasks();
            // Two flushes failed, and the game hears of it once; the store can be read, so this is
            // not Unreadable.
            EXPECT_THAT(heard, ElementsAre(SaveTrouble::Refused));
        });
        EXPECT_TRUE(folder.read("settings.db") == before);
        EXPECT_TRUE(folder.read("settings.db-wal") == beforeLog);
        EXPECT_FALSE(folder.has("settings.db.corrupt"));
    }
}

TEST_F(Storage, ALossIsToldAndWhatLiesInAStoresPlaceIsToldAsUnreadable) {
    constexpr uid_t kNobody = 65534;
    settings::setInt("stars", 777);
    settings::close();
    const std::string whole = folder.read("settings.db");
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
        std::vector<SaveTrouble> told;
        // Root reads a file whatever its permissions, so this case needs a process of another
        // user.
        bool asNobody = false;
    };
    // The store cut short keeps 10 bytes, fewer than the 16 with which an SQLite file names
    // itself.
    const std::vector<Case> cases{
        {"a whole store", [&](const std::string& path) { folder.write(path, whole); }, {}},
        {"a store cut short",
         [&](const std::string& path) { folder.write(path, whole.substr(0, 10)); },
         {SaveTrouble::Lost}},
        {"a store of which one row is lost",
         [&](const std::string& path) {
             folder.write(path, whole);
             Database store(path);
             store.execute("INSERT INTO settings VALUES('more', 1)");
             loseTheKeysOf(store, "settings");
             // Lets the next statement edit sqlite_master, which SQLite otherwise refuses. The
             // edit declares three columns for the table that took the index.
             store.execute("PRAGMA writable_schema = ON");
             store.execute(
                 "UPDATE sqlite_master SET sql = 'CREATE TABLE lost_keys_elsewhere(k, v, w)' "
                 "WHERE name = 'lost_keys_elsewhere'");
         },
         {SaveTrouble::Lost}},
        {"a folder",
         [](const std::string& path) { std::filesystem::create_directory(path); },
         {SaveTrouble::Unreadable}},
        {"a link to nothing",
         [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); },
         {SaveTrouble::Unreadable}},
        {"a file no one may read",
         [&](const std::string& path) {
             folder.write(path, whole);
             std::filesystem::permissions(path, std::filesystem::perms::none);
         },
         {SaveTrouble::Unreadable},
         true},
    };
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& each = cases[i];
        SCOPED_TRACE(each.what);
        if (each.asNobody && geteuid() != 0) continue;
        const std::string path = folder / fmt::format("{}.db", i);
        each.plant(path);
        // The type of the entry itself: a folder or a link replaced by a regular file would differ
        // afterwards.
        const auto planted = std::filesystem::symlink_status(path).type();
        inChildProcess([&] {
            if (each.asNobody) {
                ASSERT_EQ(setgid(kNobody), 0);
                ASSERT_EQ(setuid(kNobody), 0);
                prctl(PR_SET_DUMPABLE, 1);
            }
            std::vector<SaveTrouble> heard;
            onFirstFailedWrite([&](SaveTrouble trouble) { heard.push_back(trouble); });
            Database store(path, {"CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)"});
            store.createTables();
            // A whole or salvaged store takes this write without a further report, and where the
            // store is unreadable the refusal adds none either.
            store.execute("INSERT OR REPLACE INTO settings VALUES('stars', 5)");
            runPostedTasks();
            EXPECT_EQ(heard, each.told);
        });
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), planted);
        EXPECT_FALSE(folder.has(fmt::format("{}.db.gone", i))) << "nothing is made where a link points";
    }
}

TEST_F(Storage, AnAsideTakesANameThatNoneOfItsPartsHas) {
    // A log left over from an earlier aside whose file is gone.
    folder.write("settings.db.corrupt-wal", "leftover");
    for (const bool logged : {false, true}) {
        SCOPED_TRACE(logged ? "with its log" : "alone");
        // `settings.db.corrupt` is free as a file but its `-wal` name is taken, so the first round
        // goes to 2; the second finds 2 in use and goes to 3.
        const std::string aside = logged ? "settings.db.corrupt3" : "settings.db.corrupt2";
        folder.write("settings.db", std::string(500, 'x'));
        if (logged) folder.write("settings.db-wal", "its log");
        settings::setInt("stars", 5);
        settings::close();
        EXPECT_EQ(settings::getInt("stars"), 5);
        settings::close();
        EXPECT_FALSE(folder.has("settings.db.corrupt"));
        // Had the aside taken the free name, a later reader would join the leftover log to a store
        // it never belonged to.
        EXPECT_EQ(folder.read("settings.db.corrupt-wal"), "leftover");
        EXPECT_EQ(folder.read(aside), std::string(500, 'x'));
        // The log moves with its file under the same number; for the round without one, a missing
        // file reads as empty.
        EXPECT_EQ(folder.read(aside + "-wal"), logged ? "its log" : "");
    }
}

TEST_F(Storage, AStoreLeftAsItWasIsNeverSetAsideLaterInTheRun) {
    const std::string schema = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";
    const std::string path = folder / "settings.db";
    Database(path).execute(schema);
    Database(path).execute("INSERT INTO settings VALUES('stars', 500)");
    {
        Database damaged(path);
        loseTheKeysOf(damaged, "settings");
    }
    const std::string before = folder.read("settings.db");
    inChildProcess([&] {
        // No room for the index of its log: it is read as it was found.
        fillTheDisk(16 << 10);
        // Its tables are of another shape than the game's.
        Database store(path,
                       {"CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value, n NOT NULL)"});
        // Room is back from here on, so what keeps the store from being moved now is what was
        // decided at its opening.
        freeTheDisk();
        // NOT INDEXED forces a scan of the table: the index has lost the key and would find no
        // row.
        EXPECT_EQ(store.query("SELECT value FROM settings NOT INDEXED WHERE key = 'stars'").at(0)[0].asInt(),
                  500);
        // A table of another shape, the store opened again, and closed at exit and used once more.
        EXPECT_FALSE(store.createTables());
        // A second handle without a schema must meet the same refusal, as must the first one after
        // closeAll() has shut the store under it.
        Database again(path);
        EXPECT_FALSE(again.execute("INSERT OR REPLACE INTO settings VALUES('stars', 20)"));
        Database::closeAll();
        EXPECT_FALSE(store.execute("INSERT OR REPLACE INTO settings VALUES('stars', 20)"));
        EXPECT_THAT(log, testing::Not(HasSubstr("kept as")));
    });
    EXPECT_TRUE(folder.read("settings.db") == before);
    EXPECT_FALSE(folder.has("settings.db.corrupt"));
}

TEST_F(Storage, TablesOfAnotherShapeAreKeptAsideAndTheirRowsCopiedByTheNamesOfTheirColumns) {
    const std::string schema =
        "CREATE TABLE IF NOT EXISTS t(id INTEGER PRIMARY KEY, name TEXT NOT NULL, n INT)";
    struct Shape {
        std::string table;
        const char* row;
        bool setAside;
        bool rowKept;
    };
    // A table stays when its names match in order, whatever their case, its key is `id` alone, and
    // a write may leave out what it has beyond them. `note NOT NULL` without a default fails the
    // last of these: the game's inserts name no value for it.
    const std::vector<Shape> shapes{
        {"CREATE TABLE T(ID INTEGER PRIMARY KEY, Name, N)", "(ID, Name) VALUES(7, 'kept')", false, true},
        {"CREATE TABLE t(id INTEGER PRIMARY KEY, name, n, note TEXT NOT NULL DEFAULT '', more)",
         "(id, name) VALUES(7, 'kept')", false, true},
        {"CREATE TABLE t(id INTEGER PRIMARY KEY, name)", "VALUES(7, 'kept')", true, true},
        {"CREATE TABLE t(id INTEGER PRIMARY KEY, n, name)", "VALUES(7, 3, 'kept')", true, true},
        {"CREATE TABLE t(id INT, name, n)", "VALUES(7, 'kept', 3)", true, true},
        {"CREATE TABLE t(id, name, n, PRIMARY KEY(id, name))", "VALUES(7, 'kept', 3)", true, true},
        {"CREATE TABLE t(id INTEGER PRIMARY KEY, name, n, note NOT NULL)", "VALUES(7, 'kept', 3, 'x')", true,
         true},
        // Its rows have no name, which the game's table must have.
        {"CREATE TABLE t(id INTEGER PRIMARY KEY, n)", "VALUES(7, 3)", true, false},
        {"CREATE VIEW t AS SELECT 7 AS id, 'kept' AS name, 2 AS n", nullptr, true, false},
    };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape& shape = shapes[i];
        SCOPED_TRACE(shape.table);
        const std::string name = fmt::format("{}.db", i);
        Database(folder / name).execute(shape.table);
        if (shape.row) Database(folder / name).execute(fmt::format("INSERT INTO t {}", shape.row));
        Database database(folder / name, {schema});
        EXPECT_TRUE(database.createTables());
        EXPECT_EQ(folder.has(name + ".corrupt"), shape.setAside);
        EXPECT_EQ(database.query("SELECT name FROM t WHERE id = 7").size(), shape.rowKept ? 1U : 0U);
        // Names no id, so SQLite picks one: 8 after a kept row 7, but 1 in an empty table, and
        // there the next statement replaces this very row. One row with id 1 is left either way.
        EXPECT_TRUE(database.execute("INSERT INTO t(name, n) VALUES('a', 1)"));
        EXPECT_TRUE(database.execute("INSERT OR REPLACE INTO t(id, name, n) VALUES(1, 'b', 2)"));
        EXPECT_THAT(database.query("SELECT name FROM t WHERE id = 1"), testing::SizeIs(1));
    }
}

TEST_F(Storage, ASettingsTableWithoutItsKeyKeepsTheLaterValueOfEachKey) {
    {
        Database made(folder / "settings.db");
        // The columns stand the other way round and `key` is not unique, so the copy has to go by
        // name and to settle the two `luckystars` rows.
        made.execute("CREATE TABLE settings(value, key TEXT)");
        for (const auto& [key, value] : {std::pair{"luckystars", 20}, {"sound_save", 1}, {"luckystars", 500}})
            made.execute("INSERT INTO settings VALUES(?, ?)", {value, key});
    }
    Database store(folder / "settings.db",
                   {"CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)"});
    EXPECT_TRUE(store.createTables());
    std::vector<std::pair<std::string, int>> rows;
    for (const SqlRow& row : store.query("SELECT key, value FROM settings ORDER BY key"))
        rows.emplace_back(row[0].asText(), row[1].asInt());
    // The row inserted later wins, 500 over 20, as repeated writes of one key would have left it.
    EXPECT_THAT(rows, ElementsAre(std::pair{"luckystars", 500}, std::pair{"sound_save", 1}));
    EXPECT_TRUE(folder.has("settings.db.corrupt"));
    EXPECT_TRUE(store.execute("INSERT OR REPLACE INTO settings VALUES('luckystars', 480)"));
    EXPECT_THAT(store.query("SELECT value FROM settings WHERE key = 'luckystars'"), testing::SizeIs(1));
}

TEST_F(Storage, AGroupOfStatementsIsAllOrNothing) {
    Database database(folder / "test.db");
    database.execute("CREATE TABLE t(n INT NOT NULL)");
    EXPECT_TRUE(database.executeAll({{"INSERT INTO t VALUES(?)", {1}}}));
    // The DELETE succeeds and the INSERT of a null breaks NOT NULL, so the whole group is rolled
    // back and the 1 is still there.
    EXPECT_FALSE(database.executeAll({{"DELETE FROM t"}, {"INSERT INTO t VALUES(?)", {SqlValue()}}}));
    EXPECT_THAT(numbersIn(database), ElementsAre(1));
    // The whole log is compared: the refused statement is the one thing reported, and the sink
    // adds no line breaks of its own.
    EXPECT_EQ(log, "SQL error: NOT NULL constraint failed: t.n\nsql:INSERT INTO t VALUES(?)");
}

TEST_F(Storage, ADatabaseThatCannotBeOpenedFailsEveryStatement) {
    Database database(folder / "no/such/folder.db");
    // The folder is missing, and SQLite does not create folders. The object can still be used:
    // statements return false and queries give no rows.
    EXPECT_FALSE(database.isOpen());
    EXPECT_FALSE(database.executeAll({{"CREATE TABLE t(n)"}}));
    EXPECT_TRUE(database.query("SELECT 1").empty());
}

TEST_F(Storage, BackgroundWritesKeepTheirOrderAndAreDoneBeforeTheExit) {
    // EXPECT_EXIT may fork, and a forked child gets the memory but no other thread, so nothing
    // should be under way here by then.
    finishWrites();
    // The sleep holds up the queue, so the three inserts are still waiting when std::exit() is
    // called and have to be finished on the way out.
    EXPECT_EXIT(
        {
            Database database(folder / "test.db");
            database.execute("CREATE TABLE t(n)");
            writeInBackground([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
            for (const int n : {3, 1, 2}) database.executeInBackground({{"INSERT INTO t VALUES(?)", {n}}});
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    Database database(folder / "test.db");
    // 3, 1, 2 is neither a rising nor a falling order, so sorting cannot be mistaken for the order
    // of the calls.
    EXPECT_THAT(numbersIn(database), ElementsAre(3, 1, 2));
}

}  // namespace
}  // namespace engine
