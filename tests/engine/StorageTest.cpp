#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/Engine.h"
#include "engine/io/SettingsBatch.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Storage : public testing::Test {
protected:
    Storage() {
        settings::close();
        files::setWritablePath(folder.path().string());
        setLogSink([this](LogLevel, std::string_view line) { log += line; });
    }

    ~Storage() override {
        settings::close();
        setLogSink({});
    }

    /// From now on no file of this process can grow beyond a few bytes.
    static void fillTheDisk(rlim_t room = 8) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{room, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    static void freeTheDisk() { fillTheDisk(RLIM_INFINITY); }

    static std::vector<int> numbersIn(Database& database) {
        std::vector<int> numbers;
        for (const SqlRow& row : database.query("SELECT n FROM t")) numbers.push_back(row[0].asInt());
        return numbers;
    }

    /// The store, but its table's index holds none of its keys, which only the full integrity check sees.
    /// A replacing write would then add a second row instead of replacing the first.
    std::string withALostKey(const std::string& store) const {
        folder.write("lost.db", store);
        {
            Database database(folder / "lost.db");
            database.execute("CREATE TABLE other(key TEXT PRIMARY KEY, value)");
            database.execute("INSERT INTO other VALUES('elsewhere', 1)");
            const auto rootOf = [&](const char* index) {
                return database.query("SELECT rootpage FROM sqlite_master WHERE name = ?", {index}).at(0)[0];
            };
            const SqlValue ours = rootOf("sqlite_autoindex_settings_1");
            const SqlValue theirs = rootOf("sqlite_autoindex_other_1");
            database.execute("PRAGMA writable_schema = ON");
            for (const auto& [index, root] :
                 {std::pair{"sqlite_autoindex_settings_1", theirs}, {"sqlite_autoindex_other_1", ours}})
                database.execute("UPDATE sqlite_master SET rootpage = ? WHERE name = ?", {root, index});
        }
        return folder.read("lost.db");
    }

    TempFolder folder;
    std::string log;
};

TEST_F(Storage, AReplacementThatFailsHalfWayLeavesTheOldFile) {
    const std::string bytes("old\0save", 8);
    ASSERT_TRUE(files::replace(files::writable("save"), bytes));
    inChildProcess([&] {
        fillTheDisk();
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
        onFirstFailedWrite([&] { ++heard; });
        Database database(folder / "test.db");
        EXPECT_FALSE(database.execute("CREATE TABLE t(n"));
        runPostedTasks();
        EXPECT_EQ(heard, 0) << "a statement's own fault is no failed save";

        fillTheDisk();
        EXPECT_FALSE(database.execute("CREATE TABLE t(n)"));
        EXPECT_EQ(heard, 0) << "heard off the game thread";
        runPostedTasks();
        EXPECT_EQ(heard, 1);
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
            const std::string path = files::writable(fmt::format("{}-{}", what, readFirst));
            plant(path);
            const std::filesystem::file_type planted = std::filesystem::symlink_status(path).type();
            inChildProcess([&] {
                int heard = 0;
                onFirstFailedWrite([&] { ++heard; });
                if (readFirst) {
                    EXPECT_EQ(files::read(path), std::nullopt);
                    runPostedTasks();
                    EXPECT_EQ(heard, 1) << "the player hears of it before anything is saved";
                }
                EXPECT_FALSE(files::replace(path, "new"));
                runPostedTasks();
                EXPECT_EQ(heard, 1);
                EXPECT_THAT(log, HasSubstr("cannot read " + path));
            });
            EXPECT_EQ(std::filesystem::symlink_status(path).type(), planted);
            EXPECT_FALSE(folder.has(std::filesystem::path(path).filename().string() + ".new"));
        }
    }
}

TEST_F(Storage, AMissingOrOverlongFileIsNoFailureAndMayBeReplaced) {
    folder.write("long", "0123456789");
    folder.write("empty", "");
    inChildProcess([&] {
        int heard = 0;
        onFirstFailedWrite([&] { ++heard; });
        for (const auto& [name, reading] : {std::pair{"missing", files::Reading::Absent},
                                            {"missing/on/the/way", files::Reading::Absent},
                                            {"long", files::Reading::TooLong},
                                            {"empty", files::Reading::Done}}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(files::load(files::writable(name), 4).reading, reading);
            EXPECT_FALSE(files::isHeld(files::writable(name)));
        }
        runPostedTasks();
        EXPECT_EQ(heard, 0);
        EXPECT_TRUE(files::replace(files::writable("missing"), "new"));
        EXPECT_TRUE(files::replace(files::writable("long"), "new"));
        EXPECT_EQ(files::load(files::writable("long")).bytes, "new");
    });
}

TEST_F(Storage, AFileThatRefusesToOpenIsKeptAsItIs) {
    if (geteuid() != 0) GTEST_SKIP() << "giving the file away takes root";
    constexpr uid_t kNobody = 65534;
    folder.write("save", "old");
    // Anyone may write the folder, but only its owner read the file.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    std::filesystem::permissions(folder / "save", std::filesystem::perms::owner_read);
    inChildProcess([&] {
        ASSERT_EQ(setgid(kNobody), 0);
        ASSERT_EQ(setuid(kNobody), 0);
        // So that the leak checker may still look at this process.
        prctl(PR_SET_DUMPABLE, 1);
        EXPECT_EQ(files::read(files::writable("save")), std::nullopt);
        EXPECT_FALSE(files::replace(files::writable("save"), "new"));
        EXPECT_THAT(log, HasSubstr("Permission denied"));
    });
    EXPECT_EQ(folder.read("save"), "old");
}

TEST_F(Storage, OnlyFlushedSettingsOutliveAKill) {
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
        const bool flushed = settings::flush();
        freeTheDisk();
        EXPECT_FALSE(flushed);
        EXPECT_TRUE(settings::flush());
    });
    EXPECT_EQ(settings::getInt("stars"), 20);
}

TEST_F(Storage, ACorruptStoreIsKeptAsideAndBegunAnew) {
    settings::setInt("stars", 20);
    settings::close();
    const std::string whole = folder.read("settings.db");
    std::string torn = whole;
    std::fill(torn.begin() + torn.size() / 3, torn.end(), '\xFF');
    {
        Database other(folder / "other.db");
        other.execute("CREATE TABLE settings(name, number)");
    }
    const std::string otherShape = folder.read("other.db");

    for (const auto& [damage, aside] : {std::pair{std::string(500, 'x'), "settings.db.corrupt"},
                                        {torn, "settings.db.corrupt2"},
                                        {otherShape, "settings.db.corrupt3"},
                                        {withALostKey(whole), "settings.db.corrupt4"}}) {
        folder.write("settings.db", damage);
        EXPECT_FALSE(settings::has("stars"));
        settings::setInt("stars", 5);
        settings::close();
        EXPECT_EQ(settings::getInt("stars"), 5);
        settings::close();
        EXPECT_EQ(folder.read(aside), damage);
    }
}

TEST_F(Storage, TablesOfAnotherShapeAreKeptAsideAndBegunAnew) {
    const std::string schema =
        "CREATE TABLE IF NOT EXISTS t(id INTEGER PRIMARY KEY, name TEXT NOT NULL, n INT)";
    const std::vector<std::pair<std::string, bool>> shapes{
        {"CREATE TABLE T(ID INTEGER PRIMARY KEY, Name, N)", false},
        {"CREATE TABLE t(id INTEGER PRIMARY KEY, name, n, note TEXT NOT NULL DEFAULT '', more)", false},
        {"CREATE TABLE t(id INTEGER PRIMARY KEY, name)", true},
        {"CREATE TABLE t(id INTEGER PRIMARY KEY, n, name)", true},
        {"CREATE TABLE t(id INT, name, n)", true},
        {"CREATE TABLE t(id, name, n, PRIMARY KEY(id, name))", true},
        {"CREATE TABLE t(id INTEGER PRIMARY KEY, name, n, note NOT NULL)", true},
        {"CREATE VIEW t AS SELECT 1 AS id, 'x' AS name, 2 AS n", true},
    };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const auto& [shape, begunAnew] = shapes[i];
        SCOPED_TRACE(shape);
        const std::string name = fmt::format("{}.db", i);
        Database(folder / name).execute(shape);
        Database database(folder / name);
        EXPECT_TRUE(database.createTables({schema}));
        EXPECT_EQ(folder.has(name + ".corrupt"), begunAnew);
        EXPECT_TRUE(database.execute("INSERT INTO t(name, n) VALUES('a', 1)"));
        EXPECT_TRUE(database.execute("INSERT OR REPLACE INTO t(id, name, n) VALUES(1, 'b', 2)"));
        EXPECT_THAT(database.query("SELECT name FROM t"), testing::SizeIs(1));
    }
}

TEST_F(Storage, AGroupOfStatementsIsAllOrNothing) {
    Database database(folder / "test.db");
    database.execute("CREATE TABLE t(n INT NOT NULL)");
    EXPECT_TRUE(database.executeAll({{"INSERT INTO t VALUES(?)", {1}}}));
    EXPECT_FALSE(database.executeAll({{"DELETE FROM t"}, {"INSERT INTO t VALUES(?)", {SqlValue()}}}));
    EXPECT_THAT(numbersIn(database), ElementsAre(1));
    EXPECT_EQ(log, "SQL error: NOT NULL constraint failed: t.n\nsql:INSERT INTO t VALUES(?)");
}

TEST_F(Storage, ADatabaseThatCannotBeOpenedFailsEveryStatement) {
    Database database(folder / "no/such/folder.db");
    EXPECT_FALSE(database.isOpen());
    EXPECT_FALSE(database.executeAll({{"CREATE TABLE t(n)"}}));
    EXPECT_TRUE(database.query("SELECT 1").empty());
}

TEST_F(Storage, BackgroundWritesKeepTheirOrderAndAreDoneBeforeTheExit) {
    finishWrites();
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
    EXPECT_THAT(numbersIn(database), ElementsAre(3, 1, 2));
}

}  // namespace
}  // namespace engine
