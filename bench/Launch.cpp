/*
 * Runs a measurement in a forked child and brings its figures back through a temporary file that
 * both processes hold open. The child writes one key and value per line and exits; the parent
 * waits, then reads them. A failure on the way gives no results.
 */
#include "bench/Launch.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "desktop/Folders.h"

namespace bench {
namespace {

/// It seeds the game's randomness, so every run plays the same boards.
constexpr std::int64_t kClock = 1'715'774'400;

[[noreturn]] void measureAndExit(Measurement measure, const std::filesystem::path& dataFolder,
                                 std::FILE* report) {
    // The libraries read these variables when they open their devices, so they are set before the
    // game starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // This device decodes and mixes as a real one does, and plays to nobody.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const desktop::Options options{.size = kFrameSize,
                                   .dataFolder = dataFolder,
                                   .assetFolder = desktop::bundledAssetFolder(),
                                   .clock = kClock};
    if (const auto refusal = desktop::openFolders(options)) giveUp(refusal->words);
    for (const auto& [key, value] : measure(options)) fmt::print(report, "{} {}\n", key, value);
    // A normal exit flushes the report, which the parent reads next.
    std::exit(EXIT_SUCCESS);
}

Results readResults(std::FILE* report) {
    // Parent and child share one file offset, which the child's writing has moved to the end.
    std::rewind(report);
    Results results;
    std::array<char, 64> key{};
    // 63 characters and the closing zero just fill the array.
    for (double value = 0; std::fscanf(report, "%63s %lf", key.data(), &value) == 2;)
        results[key.data()] = value;
    return results;
}

}  // namespace

std::optional<Results> launch(Measurement measure, const std::filesystem::path& dataFolder) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> report(std::tmpfile(), std::fclose);
    if (!report) return std::nullopt;
    // Output still buffered here would be copied by the fork and could appear twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) measureAndExit(measure, dataFolder, report.get());
    int status = 0;
    // A child that was killed also leaves a status other than 0.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) return std::nullopt;
    return readResults(report.get());
}

void giveUp(std::string_view reason) {
    fmt::print(stderr, "kelvara-bench: {}\n", reason);
    // Leaves without running exit handlers or static destructors.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace bench
