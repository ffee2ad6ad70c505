/*
 * Feeds the pacer made-up clock times and checks how many fixed steps it grants, with no real
 * waiting.
 */
#include "engine/core/StepPacer.h"

#include <gtest/gtest.h>

using engine::StepPacer;
using namespace std::chrono_literals;

namespace {

const StepPacer::Clock::time_point kStart{};

TEST(StepPacer, AJitteryDisplayAtSixtyHertzGetsOneStepEveryFrame) {
    StepPacer pacer(kStart);
    for (int frame = 0; frame < 600; ++frame) {
        // Swaps alternate 3 ms early and 3 ms late; the max() below keeps an early one from asking
        // before its step is due.
        const auto swapped = kStart + frame * StepPacer::kStep + (frame % 2 ? 3ms : -3ms);
        ASSERT_EQ(pacer.takeSteps(std::max(swapped, pacer.nextStep())), 1) << "frame " << frame;
    }
}

TEST(StepPacer, GameTimeKeepsPaceWhateverTheDisplaysRate) {
    for (const int hertz : {24, 50, 75, 144}) {
        StepPacer pacer(kStart);
        int steps = 0;
        // Both ends count: at 24 Hz frames 0 to 240 span ten seconds, for about 600 steps.
        for (int frame = 0; frame <= 10 * hertz; ++frame)
            steps += pacer.takeSteps(kStart + frame * 1'000'000'000ns / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz << " Hz";
    }
}

TEST(StepPacer, AStallIsCaughtUpOnlySoFar) {
    StepPacer pacer(kStart);
    EXPECT_EQ(pacer.takeSteps(kStart + 1min), StepPacer::kMostStepsAFrame);
    EXPECT_EQ(pacer.takeSteps(kStart + 1min + StepPacer::kStep), 1);
}

}  // namespace
