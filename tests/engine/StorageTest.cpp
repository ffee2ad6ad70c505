#include <gmock/gmock.h>
#include <sys/resource.h>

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
    std::string torn = folder.read("settings.db");
    std::fill(torn.begin() + torn.size() / 3, torn.end(), '\xFF');
    {
        Database other(folder / "other.db");
        other.execute("CREATE TABLE settings(name, number)");
    }
    const std::string otherShape = folder.read("other.db");

    for (const auto& [damage, aside] : {std::pair{std::string(500, 'x'), "settings.db.corrupt"},
                                        {torn, "settings.db.corrupt2"},
                                        {otherShape, "settings.db.corrupt3"}}) {
        folder.write("settings.db", damage);
        EXPECT_FALSE(settings::has("stars"));
        settings::setInt("stars", 5);
        settings::close();
        EXPECT_EQ(settings::getInt("stars"), 5);
        settings::close();
        EXPECT_EQ(folder.read(aside), damage);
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
