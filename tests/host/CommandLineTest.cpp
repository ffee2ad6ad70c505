/*
 * Starts kelvara and kelvara-drive as child processes and judges them from outside: by exit
 * status, the two output streams, the files they leave and the windows they put on a virtual X
 * server. A Program takes its arguments, changes to the environment, where std::nullopt removes a
 * variable, and a function that prepares the child, for instance by lowering a limit or changing
 * the user. kelvara-drive answers commands until its input is closed, and an answer to "wait 0"
 * tells that it is up and holds its data folder. Starts that must be turned down go through
 * expectRefusal, which holds the rules common to them.
 */
#include <gmock/gmock.h>
#include <poll.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "desktop/Options.h"
#include "tests/host/Program.h"
#include "tests/host/XServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

using engine::DeviceLanguage;
using testing::HasSubstr;

namespace {

// A refusal ends with a positive status, leaves standard output empty and writes exactly one line
// to standard error. Counting the line breaks also catches messages that a library adds beside the
// complaint.
void expectRefusal(Program program, const std::string& complaint) {
    const auto outcome = program.finish();
    EXPECT_GT(outcome.status, 0) << complaint;
    EXPECT_EQ(outcome.output, "");
    EXPECT_THAT(outcome.errors, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
}

TEST(CommandLine, BadInputGivesOneClearLineAndAFailure) {
    const TempFolder folder;
    folder.write("file", "not a folder");
    // The sizes fail in different ways: a missing height, a side of zero, text left over after the
    // height, and a number beyond 32 bits. The second assets case names a folder that exists but
    // holds no assets.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--fullscreen"}, "--fullscreen"},
        {{"--size", "640"}, "WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "WIDTHxHEIGHT"},
        {{"--size", "640x960x2"}, "WIDTHxHEIGHT"},
        {{"--size", "640x99999999999"}, "WIDTHxHEIGHT"},
        {{"--language", "fr"}, "--language"},
        {{"--assets", folder / "absent"}, "assets are not in"},
        {{"--assets", folder.path()}, "assets are not in"},
        {{"--data-dir", folder / "file"}, "cannot write to the data folder"},
        {{"--data-dir", folder / "file/below"}, "cannot write to the data folder"},
        {{"--data-dir", folder / "locked"}, "cannot open the lock file " + folder / "locked/.lock"},
        {{"--data-dir", ""}, "the name of the data folder is empty"},
    };
    // A folder stands where the lock file belongs, so opening it as a file fails even for root,
    // whom permission bits would not stop.
    std::filesystem::create_directories(folder / "locked/.lock");
    for (const char* name : {"kelvara", "kelvara-drive"}) {
        for (const auto& [arguments, complaint] : cases) expectRefusal({name, arguments}, complaint);
    }
}

TEST(CommandLine, ARefusalIsInThePlayersLanguage) {
    const TempFolder folder;
    Program first("kelvara-drive", {"--data-dir", folder.path()});
    // The answer shows that the first copy has started and taken the folder; without waiting for
    // it, the copies below could get there first.
    ASSERT_EQ(first.ask("wait 0"), "{}");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"zh_CN.UTF-8", "已有另一个游戏正在使用 " + folder.path().string()},
        {"zh_TW.UTF-8", "已有另一個遊戲正在使用 " + folder.path().string()},
        {"en_GB.UTF-8", "another copy is already running on " + folder.path().string()},
    };
    for (const auto& [locale, complaint] : cases) {
        expectRefusal({"kelvara", {"--data-dir", folder.path()}, {{"LC_ALL", locale}}}, complaint);
    }
    folder.write("file", "not a folder");
    expectRefusal({"kelvara", {"--data-dir", folder / "file"}, {{"LC_ALL", "zh_TW"}}}, "無法寫入資料夾");
}

TEST(CommandLine, AFolderThePlayerMayNotWriteIsRefusedForWantOfPermission) {
    if (geteuid() != 0) GTEST_SKIP() << "becoming another user takes root";
    constexpr uid_t kNobody = 65'534;
    const TempFolder folder;
    // Others may enter and list the folder but not write to it, so the child finds the path and
    // fails at the writing. The test needs root to change the child's user, and the child must
    // stop being root because root passes over these bits.
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                           std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                           std::filesystem::perms::others_exec);
    std::filesystem::create_directory(folder / "lock");
    folder.write("lock/.lock", "");
    // This folder is open to all and its lock file to none, so the check of the folder passes and
    // the complaint has to name the lock file.
    std::filesystem::permissions(folder / "lock", std::filesystem::perms::all);
    std::filesystem::permissions(folder / "lock/.lock", std::filesystem::perms::none);
    const auto asNobody = [] { EXPECT_EQ(setuid(kNobody), 0); };
    const std::vector<std::pair<std::filesystem::path, std::string>> cases{
        {folder.path(), "cannot write to the data folder " + folder.path().string() + ": permission denied"},
        {folder / "below", "cannot write to the data folder " + folder / "below" + ": permission denied"},
        {folder / "lock", "cannot open the lock file " + folder / "lock/.lock" + ": permission denied"},
    };
    for (const auto& [data, complaint] : cases)
        expectRefusal({"kelvara-drive", {"--data-dir", data}, {}, asNobody}, complaint);
}

TEST(CommandLine, APlainStartWithNoSoundCardOrDisplayShowsTheGamesOwnErrorsAlone) {
    const TempFolder saves;
    const std::vector<std::string> arguments{"--data-dir", saves.path()};
    // The sound library looks for a card, as on a machine that has none.
    Program game("kelvara", arguments, {{"ALSOFT_DRIVERS", std::nullopt}, {"ALSOFT_LOGLEVEL", std::nullopt}});
    // The game opens its sound before its first save.
    for (int tries = 0; tries < 100 && !std::filesystem::exists(saves / "settings.db"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    game.signal(SIGTERM);
    const auto played = game.finish();
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.errors, "");

    Program driver("kelvara-drive", arguments, {{"ALSOFT_DRIVERS", std::nullopt}});
    EXPECT_EQ(driver.ask("wait 1"), "{}");
    driver.closeInput();
    EXPECT_EQ(driver.finish().errors, "");

    // With no driver named and neither an X nor a Wayland display to be found, no window can be
    // opened. XDG_RUNTIME_DIR goes too, since a Wayland client looks there for its socket.
    const Program::Environment noDisplay{{"SDL_VIDEODRIVER", std::nullopt},
                                         {"DISPLAY", std::nullopt},
                                         {"WAYLAND_DISPLAY", std::nullopt},
                                         {"XDG_RUNTIME_DIR", std::nullopt}};
    expectRefusal({"kelvara", arguments, noDisplay}, "cannot open a window");
}

TEST(CommandLine, UnderALimitOnTheSizeOfFilesTheGameStartsWithItsSoundTellsThePlayerAndClosesInOrder) {
    const TempFolder saves;
    // As a player's shell leaves it. The sound library is left to find its usual device, whose client makes
    // a large file of shared memory as it starts.
    Program game("kelvara", {"--data-dir", saves.path(), "--verbose"}, {{"ALSOFT_DRIVERS", std::nullopt}},
                 [] {
                     // An ignored signal stays ignored in a program that is started, so the
                     // default is put back: a write past the limit then kills the program unless
                     // it deals with the signal itself.
                     std::signal(SIGXFSZ, SIG_DFL);
                     // The soft limit of 0 leaves no room for any file, while the unlimited hard
                     // one allows the program to raise its own limit.
                     const rlimit noRoom{0, RLIM_INFINITY};
                     setrlimit(RLIMIT_FSIZE, &noRoom);
                 });
    EXPECT_TRUE(game.awaitLog("the player is told that the game cannot be saved"));
    game.signal(SIGTERM);
    EXPECT_EQ(game.finish().status, 0);
}

TEST(CommandLine, UnderALimitOnAddressSpaceTheGamePlaysAndClosesInOrder) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the checkers reserve more address space than such a limit leaves";
#endif
    for (const rlim_t mebibytes : {512, 1024, 2048}) {
        SCOPED_TRACE(mebibytes);
        const TempFolder saves;
        Program game("kelvara", {"--data-dir", saves.path(), "--verbose"}, {}, [=] {
            // Shifting by 20 turns mebibytes into bytes: 512 becomes 536,870,912. The soft and
            // hard limits are equal, so an ordinary process cannot raise its way out.
            const rlimit room{mebibytes << 20, mebibytes << 20};
            setrlimit(RLIMIT_AS, &room);
        });
        ASSERT_TRUE(game.awaitLog("init finish"));
        game.signal(SIGTERM);
        EXPECT_EQ(game.finish().status, 0);
        EXPECT_TRUE(saves.has("advManager.json"));
    }
}

TEST(CommandLine, UnderALimitOnOpenFilesTheGameRaisesItOrSaysWhatIsShort) {
    const TempFolder saves;
    const auto limited = [](rlim_t soft, rlim_t hard) {
        // The inner function runs later, in the child, so it copies the two numbers; references to
        // the parameters would no longer be valid by then.
        return [=] {
            const rlimit files{soft, hard};
            setrlimit(RLIMIT_NOFILE, &files);
        };
    };
    for (const char* name : {"kelvara", "kelvara-drive"}) {
        // With the hard limit at 8 as well there is no room to raise, and the message must name
        // that number in the player's language.
        expectRefusal({name, {"--data-dir", saves.path()}, {{"LC_ALL", "zh_TW"}}, limited(8, 8)},
                      "遊戲可以同時開啟的檔案太少：最多 8 個");
    }
    // Here 8 is just the soft limit. The program has to raise it towards 4096 and then play
    // without a word on standard error.
    Program driver("kelvara-drive", {"--data-dir", saves.path()}, {}, limited(8, 4096));
    EXPECT_EQ(driver.ask("wait 2"), "{}");
    driver.closeInput();
    EXPECT_EQ(driver.finish().errors, "");
}

TEST(CommandLine, HelpAndVersionSucceed) {
    for (const auto& [option, text] :
         {std::pair{"--help", "--no-videos"}, std::pair{"--version", "kelvara 1."}}) {
        const auto outcome = Program("kelvara", {option}).finish();
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.output, HasSubstr(text));
    }
}

TEST(CommandLine, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstIsGone) {
    const TempFolder folder;
    const std::vector<std::string> arguments{"--data-dir", folder.path()};
    Program first("kelvara-drive", arguments);
    ASSERT_EQ(first.ask("wait 0"), "{}");
    expectRefusal({"kelvara", arguments}, "another copy is already running");

    // SIGKILL leaves no chance to tidy up, so the lock must end with its process and not depend on
    // a file being removed. finish comes before the next start, because until the first copy is
    // gone the folder is still taken.
    first.signal(SIGKILL);
    first.finish();
    EXPECT_EQ(Program("kelvara-drive", arguments).ask("wait 0"), "{}");
}

/// A folder below `base` whose path is `length` bytes long.
std::filesystem::path folderOfLength(const std::filesystem::path& base, std::size_t length) {
    constexpr std::size_t kLongestName = 200;
    std::filesystem::path folder = base;
    // Each round adds a separator and at most 200 letters, which stays within the usual 255 bytes
    // for one name. From a base of 20 bytes to 440 the sizes are 221, 422 and 440. A separator
    // alone cannot be added, so a path one byte short stays so, and a base already too long comes
    // back unchanged; callers that need the exact length must check it.
    while (folder.string().size() + 1 < length) {
        const std::size_t left = length - folder.string().size() - 1;
        folder /= std::string(std::min(left, kLongestName), 'd');
    }
    return folder;
}

/// A refusal comes before the first command is read.
Program::Outcome startWithNoCommands(const std::filesystem::path& folder) {
    Program driver("kelvara-drive", {"--data-dir", folder});
    // With its input closed, a program that accepts the folder comes to an end as well, so finish
    // does not wait for ever.
    driver.closeInput();
    return driver.finish();
}

TEST(CommandLine, ADataFolderWithALongPathKeepsEverySaveOrIsRefusedAsTooLong) {
    const TempFolder base;
    // The longest that leaves room for the stores' names and their side files is 472 bytes.
    const std::vector<std::pair<std::size_t, bool>> cases{
        {440, true}, {472, true}, {473, false}, {1000, false}, {5000, false}};
    // 472 and 473 lie on the two sides of the limit. 5000 is beyond what Linux takes as a path at
    // all, and must still get the same complaint.
    for (const auto& [length, plays] : cases) {
        SCOPED_TRACE(length);
        const auto folder = folderOfLength(base.path(), length);
        ASSERT_EQ(folder.string().size(), length);
        if (!plays) {
            const auto refused = startWithNoCommands(folder);
            EXPECT_NE(refused.status, 0);
            EXPECT_THAT(refused.errors, HasSubstr("is too long"));
            continue;
        }
        Program driver("kelvara-drive", {"--data-dir", folder});
        EXPECT_EQ(driver.ask("wait 2"), "{}");
        // Going to the background makes the game save, so the stores looked for below have been
        // written under the long path.
        EXPECT_EQ(driver.ask("background"), "{}");
        driver.closeInput();
        EXPECT_EQ(driver.finish().errors, "");
        for (const char* store : {"settings.db", "classics.db", "lottery.db"})
            EXPECT_TRUE(std::filesystem::exists(folder / store)) << store;
    }
    // The store's library follows the links in a path.
    std::filesystem::create_directories(folderOfLength(base.path(), 600));
    // The link's own path is short and its target is 600 bytes or so, so the length has to be
    // measured after links are followed.
    std::filesystem::create_directory_symlink(folderOfLength(base.path(), 600), base / "short");
    EXPECT_THAT(startWithNoCommands(base / "short").errors, HasSubstr("is too long"));
}

/// Stands where an X client looks first for the display ":N", and sends away at once whoever comes.
class WatchedDisplay {
public:
    WatchedDisplay() {
        // A number already in use makes bind fail and the next one is tried, up to 4316, so that
        // tests running side by side do not collide.
        for (number_ = kFirstNumber; number_ < kFirstNumber + kNumbersToTry; ++number_) {
            sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(number_);
            std::ranges::copy(path, address.sun_path + 1);  // In the abstract namespace: no file.
            // An abstract name is made of all the bytes that the length covers. It must therefore
            // stop after the leading zero and the path: passing the size of the whole structure
            // would add the trailing zeros and bind another name.
            const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
            if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), length) == 0) break;
        }
        // listen fails on a socket that was never bound, so this also reports that none of the
        // numbers was free.
        EXPECT_EQ(listen(socket_, SOMAXCONN), 0);
    }
    ~WatchedDisplay() {
        // The thread has to be gone before the socket is closed, or it could poll a descriptor
        // that is closed or already belongs to something else.
        door_.request_stop();
        door_.join();
        close(socket_);
    }

    std::string name() const { return ":" + std::to_string(number_); }
    int callers() const { return callers_; }

private:
    static constexpr int kFirstNumber = 4217;
    static constexpr int kNumbersToTry = 100;

    void answer(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd knock{.fd = socket_, .events = POLLIN, .revents = 0};
            // The wait is limited to 20 milliseconds so that a request to stop is noticed soon
            // even when nobody calls.
            if (poll(&knock, 1, 20) <= 0) continue;
            if (const int caller = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC); caller >= 0) {
                // Counted before it is sent away, and so before the program can go on.
                ++callers_;
                close(caller);
            }
        }
    }

    int socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int number_ = 0;
    std::atomic<int> callers_ = 0;
    // Declared last, so that the socket and the counter exist before the thread that uses them.
    // The thread starts before the constructor has bound the socket; accept4 merely fails until
    // listen has been called, and the loop goes on.
    std::jthread door_{[this](const std::stop_token& stop) { answer(stop); }};
};

TEST(CommandLine, ARefusalGoesToStandardErrorAndTheGameLooksForADisplayToShowItOn) {
    const TempFolder folder;
    const TempFolder runtime;
    Program first("kelvara-drive", {"--data-dir", folder.path()});
    ASSERT_EQ(first.ask("wait 0"), "{}");
    const std::vector<std::tuple<const char*, std::optional<std::string>, bool>> cases{
        {"kelvara", std::nullopt, true},
        {"kelvara", "offscreen", false},
        {"kelvara-drive", std::nullopt, false},
    };
    for (const auto& [name, driver, looks] : cases) {
        SCOPED_TRACE(testing::Message() << name << " " << driver.value_or("any driver"));
        // A new display for each case starts the count at zero, so callers from one case cannot
        // pass for those of the next.
        const WatchedDisplay display;
        expectRefusal({name,
                       {"--data-dir", folder.path()},
                       {{"SDL_VIDEODRIVER", driver},
                        {"DISPLAY", display.name()},
                        {"WAYLAND_DISPLAY", std::nullopt},
                        {"XDG_RUNTIME_DIR", runtime.path()},
                        // Else the message bus would be started on the display.
                        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (runtime / "bus")}}},
                      "another copy is already running");
        EXPECT_EQ(display.callers() > 0, looks);
    }
}

/// As on a desktop: a display, and no message bus to start on it.
Program::Environment onDisplay(const XServer& display, const TempFolder& runtime) {
    return {{"SDL_VIDEODRIVER", std::nullopt},
            {"DISPLAY", display.name()},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"XDG_RUNTIME_DIR", runtime.path()},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (runtime / "bus")}};
}

/// True once `holds` does, false if it never did within a minute: a sanitized program on a busy machine
/// may take many seconds to put up its first window.
template <class Condition>
bool eventually(Condition holds) {
    constexpr auto kPatience = std::chrono::minutes(1);
    constexpr auto kBetweenLooks = std::chrono::milliseconds(50);
    // This adds up the sleeps, 1200 of 50 milliseconds, and not the time that `holds` itself
    // takes, so a slow condition makes the whole wait longer than a minute.
    for (auto waited = std::chrono::milliseconds(0); waited < kPatience; waited += kBetweenLooks) {
        if (holds()) return true;
        std::this_thread::sleep_for(kBetweenLooks);
    }
    return false;
}

TEST(CommandLine, ARefusalsBoxGoesWithTheGameOnAClosingSignal) {
    XServer display;
    ASSERT_FALSE(display.name().empty()) << "no virtual display";
    const TempFolder folder;
    const TempFolder runtime;
    Program first("kelvara-drive", {"--data-dir", folder.path()});
    ASSERT_EQ(first.ask("wait 0"), "{}");
    Program second("kelvara", {"--data-dir", folder.path()}, onDisplay(display, runtime));
    ASSERT_TRUE(eventually([&] { return !display.windows().empty(); })) << "no box";
    second.signal(SIGTERM);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(eventually([&] { return display.windows().empty(); }));
    // The watch of a stuck program would have ended it only after some seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    display.kill();
    const auto outcome = second.finish();
    EXPECT_THAT(outcome.errors, HasSubstr("another copy is already running"));
    // Closing the box by a signal does not turn the refusal into a success, unlike a running game,
    // which ends with 0 on SIGTERM.
    EXPECT_EQ(outcome.status, EXIT_FAILURE);
}

TEST(CommandLine, LosingTheDisplayOrTheWindowSavesTheGameAndSucceeds) {
    for (const bool serverEnds : {true, false}) {
        SCOPED_TRACE(serverEnds ? "the server ends" : "another client destroys the window");
        XServer display;
        ASSERT_FALSE(display.name().empty()) << "no virtual display";
        const TempFolder saves;
        const TempFolder runtime;
        Program game("kelvara", {"--data-dir", saves.path(), "--size", "160x240", "--verbose"},
                     onDisplay(display, runtime));
        ASSERT_TRUE(game.awaitLog("init finish"));
        // Written as the game goes to the background.
        ASSERT_FALSE(saves.has("advManager.json"));
        // Either way the game gets no closing signal and has to notice the loss itself. As the
        // file was absent just before, finding it afterwards shows that the loss led to the save.
        serverEnds ? display.kill() : display.destroyWindows();
        const auto outcome = game.finish();
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_TRUE(saves.has("advManager.json"));
    }
}

TEST(CommandLine, DamagedAssetsAreToldInABoxBesideTheGame) {
    const std::string name = "Images-android/menu_start_en.png";
    // The file is missing in the first case and cut to half its length in the second, where a
    // check that it exists would notice nothing.
    const std::vector<std::function<void(const std::filesystem::path&)>> damages{
        [](const auto& file) { std::filesystem::remove(file); },
        [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); },
    };
    for (const auto& damage : damages) {
        XServer display;
        ASSERT_FALSE(display.name().empty()) << "no virtual display";
        const TempFolder saves;
        const TempFolder runtime;
        const TempFolder assets;
        // The assets are copied and not linked, because the damage is done to the file itself and
        // would otherwise reach the bundled one.
        std::filesystem::copy(std::filesystem::canonical(desktop::bundledAssetFolder()), assets.path(),
                              std::filesystem::copy_options::recursive);
        damage(assets / name);
        Program game("kelvara", {"--data-dir", saves.path(), "--assets", assets.path(), "--size", "160x240"},
                     onDisplay(display, runtime));
        // The game's window, and the box.
        EXPECT_TRUE(eventually([&] { return display.windows().size() >= 2; }));
        game.signal(SIGTERM);
        EXPECT_TRUE(eventually([&] { return display.windows().empty(); }));
        const auto outcome = game.finish();
        // Damaged assets are reported but do not refuse the start, so the game still ends with
        // success.
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.errors, HasSubstr("some of the game's files are missing or damaged: " + name));
    }
}

desktop::Options optionsWith(const char* variable, const char* value) {
    // The variable is overwritten and stays set, so later calls see what earlier ones left behind.
    // Only the program's name is passed, which leaves the environment to decide; if the options
    // were refused, std::get would throw.
    setenv(variable, value, 1);
    const char* name = "kelvara";
    return std::get<desktop::Options>(desktop::parseOptions(desktop::Program::Game, 1, &name));
}

TEST(CommandLine, TheLanguageAndTheDataFolderFollowTheEnvironment) {
    // The changes to the environment stay in the child and cannot reach the tests that run after
    // this one.
    inChildProcess([] {
        EXPECT_EQ(optionsWith("LC_ALL", "zh_CN.UTF-8").language, DeviceLanguage::ChineseMainland);
        EXPECT_EQ(optionsWith("LC_ALL", "zh_HK").language, DeviceLanguage::ChineseElsewhere);
        EXPECT_EQ(optionsWith("LC_ALL", "fr_FR@euro").language, DeviceLanguage::French);
        EXPECT_EQ(optionsWith("LC_ALL", "C.UTF-8").language, DeviceLanguage::English);
        EXPECT_EQ(optionsWith("XDG_DATA_HOME", "/data").dataFolder, "/data/kelvara");
        setenv("HOME", "/home/vega", 1);
        // An empty XDG_DATA_HOME counts as unset, so the folder is built from HOME.
        EXPECT_EQ(optionsWith("XDG_DATA_HOME", "").dataFolder, "/home/vega/.local/share/kelvara");
        // As under a service or `env -i`: the home is the user's own.
        unsetenv("HOME");
        const passwd* user = getpwuid(getuid());
        ASSERT_NE(user, nullptr);
        // The path is copied at once, since the record from getpwuid lies in storage that a later
        // call may overwrite, and the parser may make such a call.
        const std::filesystem::path home = user->pw_dir;
        EXPECT_EQ(optionsWith("XDG_DATA_HOME", "").dataFolder, home / ".local/share/kelvara");
        // A relative one would put the saves wherever the game was started from.
        setenv("HOME", "vega", 1);
        EXPECT_EQ(optionsWith("XDG_DATA_HOME", "").dataFolder, home / ".local/share/kelvara");
        EXPECT_EQ(optionsWith("XDG_DATA_HOME", "data").dataFolder, home / ".local/share/kelvara");
    });
}

TEST(CommandLine, WithNoHomeAtAllTheGameIsRefusedUnlessItIsGivenAFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "becoming a user that the system does not know takes root";
    constexpr uid_t kStranger = 61'803;
    // The user must have no entry in the system's list, or its home would be found there and the
    // start would not be refused.
    ASSERT_EQ(getpwuid(kStranger), nullptr);
    const TempFolder saves;
    // The stranger does not own this folder, so it is opened to all for the last check, where a
    // folder given by name has to be enough without any home.
    std::filesystem::permissions(saves.path(), std::filesystem::perms::all);
    const auto asStranger = [] { EXPECT_EQ(setuid(kStranger), 0); };
    const Program::Environment homeless{{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}};
    for (const char* name : {"kelvara", "kelvara-drive"})
        expectRefusal({name, {}, homeless, asStranger}, "no home");
    EXPECT_EQ(Program("kelvara-drive", {"--data-dir", saves.path()}, homeless, asStranger).ask("wait 0"),
              "{}");
}

}  // namespace
