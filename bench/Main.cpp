/*
 * Registers each scene as a benchmark, runs them and prints a table. Each benchmark gets a
 * temporary data folder of its own and launches the game in a child process, whose figures become
 * the benchmark's counters. The exit status tells whether the table saw a failure.
 */
#include <benchmark/benchmark.h>

#include "bench/Measurements.h"
#include "bench/Table.h"
#include "bench/TimedGame.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace bench;

constexpr std::size_t kBriefFrames = 30;

/// Whether the data folder is new, or one in which the game has run once.
enum class Saves { None, Present };

void measure(benchmark::State& state, Measurement measurement, Saves saves) {
    const TempFolder folder;
    // This first run only fills the folder with saves. It stays outside the timed loop and its
    // results are dropped.
    if (saves == Saves::Present) launch(start, folder.path());
    for ([[maybe_unused]] auto once : state) {
        const std::optional<Results> results = launch(measurement, folder.path());
        // After an error the loop must be left at once, hence the return.
        if (!results) return state.SkipWithError("it could not be measured");
        state.counters.insert(results->begin(), results->end());
    }
}

void add(const char* name, Measurement measurement, Saves saves = Saves::Present) {
    // One iteration means one launch, so the counters hold the figures of a single run.
    benchmark::RegisterBenchmark(name, measure, measurement, saves)->Iterations(1);
}

}  // namespace

/// Takes Google Benchmark's options, and `--brief` to time only the first frames of each scene.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The library has already taken its own options out of `argv`, so `--brief` can be combined
    // with them. The limit is set before any launch, and the forked children inherit it.
    if (argc == 2 && argv[1] == std::string_view("--brief")) {
        TimedGame::mostFrames = kBriefFrames;
    } else if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    add("classic", playClassic);
    add("classic-at-rest", restClassic);
    add("stage", playStage);
    add("puzzle", playPuzzle);
    add("link-stars", playLinkStars);
    add("first-start", start, Saves::None);
    add("later-start", start);
    add("tour", tour);
    add("minimised", minimise);
    add("menu", restOnMenu);
    add("menu-steps", stepMenuAtRest);
    add("stage-steps", stepStageAtRest);
    add("pop-up-steps", stepUnderPopUp);
    add("modes-hub", restOnModesHub);

    Table table;
    benchmark::RunSpecifiedBenchmarks(&table);
    return table.sawFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}
