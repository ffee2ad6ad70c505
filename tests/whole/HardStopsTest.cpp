// The game killed at any moment or in the middle of a salvage, and the game with a full or read-only
// folder. KELVARA_KILLS sets how many times it is killed at random; see docs/testing.md.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "app/storage/CryptoFile.h"
#include "app/storage/Json.h"
#include "app/text/LanguageUtil.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/hub/MainLayer.h"
#include "engine/io/Database.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DamagedStores.h"
#include "tests/support/GameTest.h"
#include "tests/whole/RandomPlayer.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::array kModes{"classic-play", "stage-play", "puzzle-play",
                            "links-levels", "union-play", "titles"};

int killsWanted() {
    const char* text = std::getenv("KELVARA_KILLS");
    return text ? std::atoi(text) : 12;
}

bool endsWith(const fs::path& path, std::string_view end) {
    return path.filename().string().ends_with(end);
}

/// Not a save: a database's log, a draft of a file, the lock.
bool isSidecar(const fs::path& path) {
    return endsWith(path, "-wal") || endsWith(path, "-shm") || endsWith(path, "-journal") ||
           endsWith(path, ".new") || path.filename().string().starts_with('.');
}

/// A file's bytes. A journal that opening its database rolled back is gone by the time it is read, which is
/// why journals are sidecars.
std::string bytesOf(const fs::path& path) {
    std::optional<std::string> bytes = engine::files::read(path.string());
    EXPECT_TRUE(bytes) << path << " cannot be read";
    return bytes.value_or("");
}

/// What a database holds, table by table, in a form that does not depend on how its pages lie.
std::string contentsOf(const fs::path& path) {
    engine::Database database(path);
    std::string contents;
    for (const auto& table :
         database.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        contents += table[0].asText() + ":";
        for (const auto& row :
             database.query(fmt::format("SELECT * FROM \"{}\" ORDER BY 1", table[0].asText()))) {
            for (const auto& cell : row.cells) contents += cell.asText() + "|";
            contents += ";";
        }
    }
    return contents;
}

/// Every save, by name: a file's bytes, a database's contents.
std::map<std::string, std::string> savesIn(const fs::path& folder) {
    std::map<std::string, std::string> saves;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (isSidecar(path)) continue;
        saves[path.filename()] = endsWith(path, ".db") ? contentsOf(path) : bytesOf(path);
    }
    return saves;
}

/// Empty if the file can have been written whole; else what is wrong with it.
std::string damageIn(const fs::path& path, const std::string* before) {
    const std::string name = path.filename();
    if (name.find(".corrupt") != std::string::npos) return "was found corrupt";
    if (isSidecar(path)) return {};
    if (endsWith(path, ".db")) {
        engine::Database database(path);
        const auto verdict = database.query("PRAGMA integrity_check");
        return !verdict.empty() && verdict[0][0].asText() == "ok" ? "" : "fails its integrity check";
    }
    const std::string bytes = bytesOf(path);
    if (before && *before == bytes) return {};
    if (bytes.empty()) return "is empty";
    if (endsWith(path, ".json")) return parseJson(bytes).isNull() ? "is no JSON" : "";
    if (endsWith(path, ".dat") || name == "hiscore.txt") {
        const std::size_t length = CryptoFile::_base64_decode(bytes).size();
        if (bytes.size() % 4 != 0 || CryptoFile::_base64_encode(CryptoFile::_base64_decode(bytes)) != bytes)
            return "is cut in its base64";
        if (before && CryptoFile::_base64_decode(*before).size() != length) return "changed its length";
    }
    return {};
}

class HardStops : public GameTest {
protected:
    /// Plays, leaving for the background often, which saves everything.
    static void playAndSave(Player& player, unsigned seed, int turns = std::numeric_limits<int>::max()) {
        RandomPlayer someone(player, seed);
        for (int turn = 0; turn < turns; ++turn) {
            player.open(kModes[(seed + turn) % kModes.size()]);
            someone.playFor(4);
            player.background();
            player.foreground();
            if (!someone.findMainMenu(600)) return;
        }
    }

    /// Starts the game, and kills it after `delay` of real time.
    void killAfter(std::chrono::milliseconds delay, unsigned seed) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The game runs in a process of this one, which dies with it.
            play([&](Player& player) { playAndSave(player, seed); });
            std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == EXIT_SUCCESS)
            << "the game failed before the kill";
        // Waits for the game too, which this process adopts.
        while (waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
        }
    }

    void expectTheSavesLoad() {
        play([](Player& player) {
            EXPECT_TRUE(g_mainLayer->getMenueState());
            EXPECT_GE(g_mainLayer->getPropNum(kPropLuckyStars), 0);
            player.open("classic-play");
            player.wait(2);
        });
        for (const auto& entry : fs::directory_iterator(saves.path()))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos) << entry.path();
    }
};

TEST_F(HardStops, KilledAtAnyMomentEachSaveIsWhollyOldOrWhollyNew) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    launch.clock += killsWanted();
    std::mt19937 random(killsWanted());
    std::map<std::string, std::string> before;
    int changedSaves = 0;
    int drafts = 0;
    for (int kill = 0; kill < killsWanted(); ++kill) {
        const auto delay = std::chrono::milliseconds(300 + random() % 4000);
        SCOPED_TRACE(fmt::format("kill {} after {} ms", kill, delay.count()));
        killAfter(delay, random());
        for (const auto& entry : fs::directory_iterator(saves.path())) {
            const std::string name = entry.path().filename();
            const auto old = before.find(name);
            EXPECT_THAT(damageIn(entry.path(), old == before.end() ? nullptr : &old->second), IsEmpty())
                << name;
        }
        if (HasFailure()) return;
        const auto after = savesIn(saves.path());
        changedSaves +=
            std::ranges::count_if(after, [&](const auto& save) { return before[save.first] != save.second; });
        drafts += std::ranges::count_if(fs::directory_iterator(saves.path()),
                                        [](const auto& entry) { return endsWith(entry.path(), ".new"); });
        before = after;
        expectTheSavesLoad();
        launch.clock += Launch::kDay / 3;
    }
    EXPECT_TRUE(saves.has("settings.db"));
    // So that a long run shows how often the kills met saving.
    std::printf("%d kills; %d saves were new after one, %d drafts were left\n", killsWanted(), changedSaves,
                drafts);
}

TEST_F(HardStops, AfterAQuitEachStoreHoldsEverythingWithoutItsLog) {
    play([](Player& player) { playAndSave(player, 5, std::ssize(kModes)); });
    std::vector<fs::path> stores;
    for (const auto& entry : fs::directory_iterator(saves.path())) {
        if (!endsWith(entry.path(), ".db")) continue;
        stores.push_back(entry.path());
        EXPECT_FALSE(saves.has(entry.path().filename().string() + "-wal")) << entry.path();
    }
    // The stores that every start makes; the others come as play reaches them.
    for (const char* always : {"settings.db", "classics.db", "lottery.db"})
        EXPECT_TRUE(std::ranges::count(stores, saves.path() / always)) << always;
    // As a player who backs up the stores alone finds them.
    const TempFolder copy;
    for (const fs::path& store : stores) {
        fs::copy_file(store, copy.path() / store.filename());
        EXPECT_EQ(contentsOf(copy.path() / store.filename()), contentsOf(store)) << store;
    }
}

/// What a salvage sets aside, and what its steps must keep whole at every moment.
struct SetAside {
    fs::path folder;
    std::string file;
    std::string log;
    /// Some of it reads, so that a copy is to take its name; else it is begun anew.
    bool copied = true;
};

SetAside setAside;
/// The moves of the salvage that are still to be made before the process is stopped.
int movesLeft = -1;

std::string bytesIn(const fs::path& path) {
    return engine::files::isAbsent(path.string()) ? "" : bytesOf(path);
}

/// Empty while the store's name holds the damaged file, and the file and its log are whole somewhere.
std::string wrongWithTheStore() {
    const fs::path store = setAside.folder / "settings.db";
    const auto holds = [](const fs::path& file) {
        return bytesIn(file) == setAside.file && bytesIn(file.string() + "-wal") == setAside.log;
    };
    if (!holds(store) && !holds(store.string() + ".corrupt")) return "the damaged file and its log are lost";
    if (bytesIn(store) != setAside.file && (setAside.copied || !engine::files::isAbsent(store.string())))
        return "the store's name holds something else";
    return {};
}

/// Runs before each move of the salvage: what it finds is written down, since the process may be stopped.
void checkAndMaybeStop() {
    if (const std::string wrong = wrongWithTheStore(); !wrong.empty())
        std::ofstream(setAside.folder / "wrong", std::ios::app) << wrong << "\n";
    if (movesLeft-- == 0) std::raise(SIGKILL);
}

class CutSalvage : public HardStops {
protected:
    /// The store of a player with 777 stars, and writes in its log, of which some damage lets nothing read
    /// or only the keys' index go astray.
    void damageTheStore(bool nothingReads) {
        plant("isFirstPlay", 1);
        plant("luckystars", 777);
        withoutGame([] {});
        const std::string path = saves / "settings.db";
        EXPECT_EXIT(
            {
                engine::Database store(path);
                store.execute("INSERT INTO settings VALUES('last', 1)");
                loseTheKeysOf(store, "settings");
                std::raise(SIGKILL);
            },
            testing::KilledBySignal(SIGKILL), "");
        if (nothingReads) saves.write("settings.db", std::string(saves.read("settings.db").size(), 'x'));
        setAside = {saves.path(), saves.read("settings.db"), saves.read("settings.db-wal"), !nothingReads};
        ASSERT_FALSE(setAside.log.empty());
    }

    /// The damaged store as it was made, and nothing beside it.
    void restore() {
        for (const auto& entry : fs::directory_iterator(saves.path()))
            if (entry.path().filename().string().starts_with("settings.db")) fs::remove(entry.path());
        saves.write("settings.db", setAside.file);
        saves.write("settings.db-wal", setAside.log);
    }

    /// Opens the store as the game does, stopping at the move `stop` of its salvage; false if it ran out.
    bool openAndStopAt(int stop) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            engine::files::setWritablePath(saves.path().string());
            movesLeft = stop;
            engine::Database::beforeEachMove = checkAndMaybeStop;
            engine::settings::getInt("luckystars");
            engine::settings::close();
            std::_Exit(EXIT_SUCCESS);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        return WIFSIGNALED(status);
    }
};

TEST_F(CutSalvage, ASalvageStoppedAtAnyMoveIsFinishedAtTheNextStart) {
    for (const bool nothingReads : {false, true}) {
        SCOPED_TRACE(nothingReads ? "nothing reads" : "its rows read");
        damageTheStore(nothingReads);
        bool stopped = true;
        for (int stop = 0; stopped && !HasFailure(); ++stop) {
            SCOPED_TRACE(fmt::format("stopped before move {}", stop));
            restore();
            stopped = openAndStopAt(stop);
            EXPECT_THAT(saves.read("wrong"), IsEmpty());
            play([&](Player&) {
                EXPECT_EQ(g_mainLayer->getPropNum(kPropLuckyStars) == 777, !nothingReads);
                EXPECT_EQ(engine::settings::has("last"), !nothingReads) << "the write in its log";
            });
            EXPECT_TRUE(saves.read("settings.db.corrupt") == setAside.file);
            EXPECT_TRUE(saves.read("settings.db.corrupt-wal") == setAside.log) << "the aside has its log";
            EXPECT_FALSE(saves.has("settings.db.corrupt2")) << "it is set aside once";
            EXPECT_FALSE(saves.has("settings.db.new"));
        }
        EXPECT_FALSE(stopped) << "the salvage ends";
    }
}

/// Where the game cannot write. It logs why, plays on, keeps the old saves, and loads them next time.
class FailingWrites : public HardStops {
protected:
    void SetUp() override {
        play([](Player& player) { playAndSave(player, 3, std::ssize(kModes)); });
        // Those are left only by a kill.
        for (const auto& entry : fs::directory_iterator(saves.path()))
            EXPECT_FALSE(endsWith(entry.path(), ".new"));
        kept = savesIn(saves.path());
        ASSERT_TRUE(kept.contains("settings.db"));
    }

    /// `spoil` runs once the game is on the main menu. A database may take what still fits in the room
    /// it holds already.
    void playThrough(const std::function<void()>& spoil, bool databasesMayChange = false) {
        play([&](Player& player) {
            static std::string log;
            setLogSink([](LogLevel, std::string_view line) { log += line; });
            spoil();
            RandomPlayer(player, 11).playThrough(kModes, 20);
            EXPECT_THAT(log, testing::AnyOf(HasSubstr("cannot write"), HasSubstr("SQL error")));
            setLogSink({});
        });
        auto now = savesIn(saves.path());
        for (const auto& [name, contents] : kept) {
            if (!databasesMayChange || !endsWith(name, ".db")) {
                EXPECT_EQ(now[name], contents) << name;
            }
        }
        for (const auto& entry : fs::directory_iterator(saves.path()))
            EXPECT_THAT(damageIn(entry.path(), nullptr), IsEmpty()) << entry.path();
    }

    std::map<std::string, std::string> kept;
};

TEST_F(FailingWrites, PastALimitOnTheSizeOfFilesTheGameGoesOnAndKeepsTheOldSaves) {
    // As a player's shell leaves it, the first write past the limit would end the process.
    std::signal(SIGXFSZ, SIG_DFL);
    playThrough([] {
        const rlimit noRoom{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &noRoom);
    });
    expectTheSavesLoad();
}

TEST_F(FailingWrites, ThePlayerIsToldOnceThatTheGameCannotBeSaved) {
    for (const DeviceLanguage language :
         {DeviceLanguage::English, DeviceLanguage::ChineseMainland, DeviceLanguage::ChineseElsewhere}) {
        SCOPED_TRACE(testing::PrintToString(language));
        launch.language = language;
        play([](Player& player) {
            const rlimit noRoom{0, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &noRoom);
            for (int save = 0; save < 3; ++save) {
                player.background();
                player.foreground();
                player.wait(1);
                const auto* toast = player.find<ZivarLoadingTips>();
                EXPECT_EQ(toast != nullptr, save == 0) << "save " << save;
                if (toast) {
                    EXPECT_TRUE(player.sees("MailBox/tips_fail.png"));
                    EXPECT_TRUE(player.sees(localized("saveFailed")));
                }
                player.wait(5);
            }
        });
    }
    expectTheSavesLoad();
}

TEST_F(FailingWrites, InAFolderWithNoRoomLeftTheGameGoesOnAndKeepsTheOldSaves) {
    if (geteuid() != 0) GTEST_SKIP() << "a small disk of its own takes a mount";
    // The mounts live and die with a process of their own.
    inChildProcess([&] {
        const std::string folder = saves.path();
        ASSERT_EQ(unshare(CLONE_NEWNS), 0);
        ASSERT_EQ(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
        const TempFolder copy;
        fs::copy(folder, copy.path());
        ASSERT_EQ(mount("kelvara", folder.c_str(), "tmpfs", 0, "size=4m"), 0);
        fs::copy(copy.path(), folder);
        const std::string filler = folder + "/filler";
        playThrough(
            [&] {
                const int file = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
                const std::string block(4096, 'x');
                while (::write(file, block.data(), block.size()) > 0) {
                }
                ::close(file);
            },
            true);
        fs::remove(filler);
        expectTheSavesLoad();
    });
}

}  // namespace
