#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// Prints each figure beside its target. Of repeated runs it shows the median.
class Table : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    /// A missed target is no failure here; a scene that could not be played is.
    bool sawFailure() const { return sawFailure_; }

private:
    void print(const Run& run);

    bool sawFailure_ = false;
};

}  // namespace bench
