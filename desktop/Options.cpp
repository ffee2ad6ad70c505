/*
 * Turns the environment and the command line into the settings that the program starts with. The
 * defaults come first, from the locale, the home folder and the place of the running program;
 * CLI11 then writes over them whatever the arguments name. The game and the driver share one set
 * of options, to which the driver adds its own. A request for help or the version, or a mistake,
 * ends in an exit status instead of settings.
 */
#include "desktop/Options.h"

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "desktop/Version.h"
#include "desktop/Words.h"
#include "engine/core/Log.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

constexpr int kBadUsage = 2;
constexpr int kShortestSide = 160;
constexpr int kLongestSide = 4096;
/// Enough for any entry of the password database.
constexpr std::size_t kPasswordEntryBytes = 16384;
constexpr std::int64_t kLatestClock = 253'402'300'799;  // The end of the year 9999.

// An unset variable and an empty one look alike to the callers. The view points into the
// environment itself, so it holds until that variable is changed.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string localeName() {
    // The first that is not empty wins: with LC_ALL empty, LC_MESSAGES unset and LANG=zh_TW.UTF-8
    // the answer is zh_TW.UTF-8.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!environment(name).empty()) return std::string(environment(name));
    }
    return {};
}

/// As other programs take it: that of the environment, or else the user's own. A relative one would put the
/// saves wherever the game was started.
fs::path homeFolder() {
    if (fs::path home = environment("HOME"); home.is_absolute()) return home;
    std::vector<char> buffer(kPasswordEntryBytes);
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
    // The entry's strings lie in `buffer`, so the path is copied out before that goes. `found` is
    // null when the user has no entry.
    fs::path home = found && found->pw_dir ? found->pw_dir : "";
    return home.is_absolute() ? home : fs::path();
}

/// Empty when there is no home.
fs::path usualDataFolder() {
    const fs::path base = environment("XDG_DATA_HOME");
    if (base.is_absolute()) return base / "kelvara";
    const fs::path home = homeFolder();
    // Joining onto an empty home would give a relative folder, so the empty path is passed on as
    // it is.
    return home.empty() ? home : home / ".local/share/kelvara";
}

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The number has to fill the whole text: 720px stops short of the end, while an empty text or
    // a number too large for an int sets the error.
    const bool isNumber = error == std::errc() && end == text.end();
    if (!isNumber || side < kShortestSide || side > kLongestSide) return std::nullopt;
    return side;
}

std::optional<PixelSize> parseSize(std::string_view text) {
    // Splits at the first x, so 720x1280x2 leaves 1280x2 as the height, which `parseSide` turns
    // down.
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

// CLI11 takes an empty answer as approval and anything else as the complaint to print. It checks
// before it calls back, so `options.size` is set from a text that parses.
std::string complaintAboutSize(const std::string& text) {
    if (parseSize(text)) return {};
    return fmt::format("'{}' is not WIDTHxHEIGHT with sides of {} to {} pixels", text, kShortestSide,
                       kLongestSide);
}

// The app keeps references to `options`, which must therefore outlive the parsing.
void declareOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", fmt::format("{} {}", app.get_name(), kVersion));
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); },
           "The frame in pixels, such as 720x1280")
        ->check(complaintAboutSize)
        ->option_text("WxH");
    app.add_option_function<std::string>(
           "--language", [&](const std::string& name) { options.language = engine::languageOfLocale(name); },
           "The language, if not that of the locale")
        ->check(CLI::IsMember({"en", "zh-CN", "zh-TW"}))
        ->option_text("en|zh-CN|zh-TW");
    // An empty name is a mistake of the one who gave it, not a want of a home.
    app.add_option("--data-dir", options.dataFolder, "Where saves go")
        ->check([&options](const std::string& name) {
            return name.empty() ? say(options.language, Words::EmptyDataFolder) : std::string();
        })
        ->option_text("DIR");
    app.add_option("--assets", options.assetFolder, "Where pictures, sounds and texts are")
        ->option_text("DIR");
    app.add_flag_callback(
        "--no-videos", [&] { options.videos = false; }, "Never have a rewarded video ready");
    app.add_flag("--verbose", options.verbose, "Write the game's log to standard error");
}

void declareDriverOptions(CLI::App& app, Options& options) {
    app.description("Plays Kelvara without a window: one command a line in, one line of JSON out.");
    app.add_option("--clock", options.clock, "The wall clock at start, which then follows game time")
        ->check(CLI::Range(std::int64_t{0}, kLatestClock))
        ->option_text("SECONDS");
}

}  // namespace

std::variant<Options, int> parseOptions(Program program, int argc, const char* const* argv) {
    Options options{.language = engine::languageOfLocale(localeName()),
                    .dataFolder = usualDataFolder(),
                    .assetFolder = bundledAssetFolder()};
    CLI::App app("Kelvara: five puzzle games under the stars.",
                 program == Program::Game ? "kelvara" : "kelvara-drive");
    declareOptions(app, options);
    if (program == Program::Driver) declareDriverOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // `CLI::Success` derives from `CLI::ParseError` and must be caught first, or --help and
        // --version would be logged as mistakes. Here `exit` prints what was asked for and returns
        // zero.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        engine::logError("{}: {} (see --help)", app.get_name(), error.what());
        return kBadUsage;
    }
    return options;
}

fs::path bundledAssetFolder() {
    std::error_code ignored;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path built = folder / "assets";
    // A build folder's assets win if they exist, and an error while looking counts as their
    // absence. The installed place is answered without a look at whether it is there.
    return fs::exists(built, ignored) ? built : (folder / kInstalledAssets).lexically_normal();
}

}  // namespace desktop
