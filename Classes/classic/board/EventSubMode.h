#pragma once

/// The classic game and its two one-minute challenges. File names and the event table use these numbers.
enum class EventSubMode {
    Plain,
    /// The board is dealt in pairs, and two hearts meet if the goal is reached in time.
    Hearts,
    /// The board is filled up again after every pop.
    Refill,
};

inline constexpr int kEventSeconds = 60;
inline constexpr int kHeartsGoal = 1314;
inline constexpr int kRefillGoal = 6000;

/// The score that a challenge asks for. Reaching it clears no stage: a challenge always runs to its end.
constexpr int eventGoal(EventSubMode mode) {
    return mode == EventSubMode::Hearts ? kHeartsGoal : kRefillGoal;
}
