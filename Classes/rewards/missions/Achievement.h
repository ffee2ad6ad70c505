#pragma once

#include <string>

enum class AchievementType {
    StarsPopped = 1,  ///< The sub is the colour plus one.
    StagesPassed = 2,
    PlayerLevel = 3,
    PropsUsed = 5,  ///< The sub is one of `mission_sub`'s props.
    Revives = 6,
    StarUnionScore = 7,
};

namespace mission_sub {

/// For stages, levels and scores: amounts that add up, or one value to reach.
inline constexpr int kCount = 0;
inline constexpr int kReach = 1;

inline constexpr int kAnyColor = 6;

inline constexpr int kHammer = 1;
inline constexpr int kShuffle = 2;
inline constexpr int kUndo = 3;
inline constexpr int kBrush = 4;

}  // namespace mission_sub

/// An entry of the mission catalogue, or something that the player has just done.
struct Achievement {
    AchievementType type = AchievementType::StarsPopped;
    int sub = 0;
    int amount = 0;
    /// In lucky stars.
    int award = 0;
    /// The difficulty, from 0 to 2.
    int group = 0;
    std::string desc;
};

/// One of the day's tasks.
class IAchievementBase {
public:
    explicit IAchievementBase(Achievement goal) : goal(std::move(goal)) {}
    virtual ~IAchievementBase() = default;

    /// True when this event completes the task.
    virtual bool handleEvent(const Achievement& event) = 0;
    bool isClaimable() const { return isdone && !isget; }

    Achievement goal;
    bool isdone = false;
    /// The award has been taken.
    bool isget = false;
    int complete = 0;

protected:
    bool waitsFor(const Achievement& event) const { return event.type == goal.type && !isdone && !isget; }
    /// Records the progress, and answers whether it meets the goal.
    bool advanceTo(long long progress);
};

/// A task that counts or compares, as its type and sub ask. The manager makes only these.
class AchievementEvent : public IAchievementBase {
public:
    using IAchievementBase::IAchievementBase;
    bool handleEvent(const Achievement& event) override;
};

/// A task that adds up every event of its type.
class AchievementEventTotal : public IAchievementBase {
public:
    using IAchievementBase::IAchievementBase;
    bool handleEvent(const Achievement& event) override;
};

/// A task that waits for one event of exactly its amount.
class AchievementEventCount : public IAchievementBase {
public:
    using IAchievementBase::IAchievementBase;
    bool handleEvent(const Achievement& event) override;
};

/// The analytics event that reports a finished task.
std::string completionEventOf(const Achievement& goal);
