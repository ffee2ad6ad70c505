#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "desktop/Options.h"
#include "tests/host/Program.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

using engine::DeviceLanguage;
using testing::HasSubstr;

namespace {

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
    };
    for (const char* name : {"kelvara", "kelvara-drive"}) {
        for (const auto& [arguments, complaint] : cases) expectRefusal({name, arguments}, complaint);
    }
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

    const Program::Environment noDisplay{{"SDL_VIDEODRIVER", std::nullopt},
                                         {"DISPLAY", std::nullopt},
                                         {"WAYLAND_DISPLAY", std::nullopt},
                                         {"XDG_RUNTIME_DIR", std::nullopt}};
    expectRefusal({"kelvara", arguments, noDisplay}, "cannot open a window");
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

    first.signal(SIGKILL);
    first.finish();
    EXPECT_EQ(Program("kelvara-drive", arguments).ask("wait 0"), "{}");
}

desktop::Options optionsWith(const char* variable, const char* value) {
    setenv(variable, value, 1);
    const char* name = "kelvara";
    return std::get<desktop::Options>(desktop::parseOptions(desktop::Program::Game, 1, &name));
}

TEST(CommandLine, TheLanguageAndTheDataFolderFollowTheEnvironment) {
    inChildProcess([] {
        EXPECT_EQ(optionsWith("LC_ALL", "zh_CN.UTF-8").language, DeviceLanguage::ChineseMainland);
        EXPECT_EQ(optionsWith("LC_ALL", "zh_HK").language, DeviceLanguage::ChineseElsewhere);
        EXPECT_EQ(optionsWith("LC_ALL", "fr_FR@euro").language, DeviceLanguage::French);
        EXPECT_EQ(optionsWith("LC_ALL", "C.UTF-8").language, DeviceLanguage::English);
        EXPECT_EQ(optionsWith("XDG_DATA_HOME", "/data").dataFolder, "/data/kelvara");
        setenv("HOME", "/home/vega", 1);
        EXPECT_EQ(optionsWith("XDG_DATA_HOME", "").dataFolder, "/home/vega/.local/share/kelvara");
    });
}

}  // namespace
