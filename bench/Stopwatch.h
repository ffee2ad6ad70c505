#pragma once

#include <ctime>

namespace bench {

/// Runs from its making, on the monotonic clock or on a clock of processor time.
class Stopwatch {
public:
    explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : clock_(clock), start_(read(clock)) {}

    double milliseconds() const { return read(clock_) - start_; }

    /// In milliseconds.
    static double read(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

private:
    clockid_t clock_;
    double start_;
};

}  // namespace bench
