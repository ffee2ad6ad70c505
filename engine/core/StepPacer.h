#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace engine {

/// Deals out the logic's fixed steps against real time.
///
/// A frame that comes late by less than a step still gets exactly one, and one that would be early waits
/// for `nextStep`. So a display near 60 Hz shows one step a frame however its timing jitters.
class StepPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
    static constexpr int kMostStepsAFrame = 6;

    explicit StepPacer(Clock::time_point start) : next_(start) {}

    Clock::time_point nextStep() const { return next_; }

    /// The steps that are due. What a long stall leaves beyond the limit is forgotten.
    int takeSteps(Clock::time_point now) {
        if (now < next_) return 0;
        const std::int64_t due = 1 + (now - next_) / kStep;
        next_ += due * kStep;
        return static_cast<int>(std::min<std::int64_t>(due, kMostStepsAFrame));
    }

private:
    Clock::time_point next_;
};

}  // namespace engine
