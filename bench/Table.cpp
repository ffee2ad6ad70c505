/*
 * Turns the counters of benchmark runs into rows of text, one for each known figure that a run has
 * measured. Results go to the output stream and failures to the error stream, so the table can be
 * kept apart.
 */
#include "bench/Table.h"

#include <fmt/core.h>

#include <ostream>
#include <utility>

#include "bench/Figures.h"

namespace bench {
namespace {

constexpr std::string_view kRow = "{:<16}{:<30}{:>9} {:<4}{}\n";

// A value equal to its target is met. A figure without a target leaves the column empty.
std::string verdict(const Figure& figure, double value) {
    if (!figure.target) return {};
    return fmt::format("{:>6}  {}", *figure.target, value <= *figure.target ? "met" : "MISSED");
}

}  // namespace

// Answering false would stop the benchmarks from running.
bool Table::ReportContext(const Context& context) {
    PrintBasicContext(&GetErrorStream(), context);
    GetOutputStream() << fmt::format(kRow, "scene", "figure", "measured", "", "target");
    return true;
}

void Table::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) {
            sawFailure_ = true;
            GetErrorStream() << fmt::format("{}: {}\n", run.run_name.function_name, run.error_message);
        } else if (run.repetitions == 1 || run.aggregate_name == "median") {
            print(run);
        }
    }
}

// The scene's name is moved out by the first row, so later rows leave that column blank. Three
// significant digits are kept: 16.667 prints as 16.7.
void Table::print(const Run& run) {
    std::string scene = run.run_name.function_name;
    for (const Figure& figure : kFigures) {
        const auto counter = run.counters.find(figure.key);
        if (counter == run.counters.end()) continue;
        const double value = counter->second;
        GetOutputStream() << fmt::format(kRow, std::exchange(scene, {}), figure.title,
                                         fmt::format("{:.3g}", value), figure.unit, verdict(figure, value));
    }
    GetOutputStream().flush();
}

}  // namespace bench
