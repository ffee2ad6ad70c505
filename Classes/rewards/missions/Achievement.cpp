/*
 * Decides whether an event moves a task forward, and words the analytics event for a finished one.
 * Each handler first turns away events of another type and tasks already done or taken, then
 * passes the new progress to `advanceTo`, whose answer becomes its own. That is why a handler
 * answers true on the completing event and not on later ones.
 */
#include "rewards/missions/Achievement.h"

#include <fmt/core.h>

#include <algorithm>

using enum AchievementType;

namespace {

bool subSuits(const Achievement& goal, const Achievement& event) {
    switch (goal.type) {
        case StarsPopped: return goal.sub == mission_sub::kAnyColor || goal.sub == event.sub;
        // The exact match keeps apart the two events that `AddMilestone` sends, one for the value
        // reached and one for the count.
        case StagesPassed:
        case PlayerLevel:
        case PropsUsed: return goal.sub == event.sub;
        default: return true;
    }
}

bool isValueToReach(const Achievement& goal) {
    // The type has to be tested too, since sub 1 also stands for the hammer in `PropsUsed` and for
    // a colour in `StarsPopped`.
    const bool canBe = goal.type == StagesPassed || goal.type == PlayerLevel || goal.type == StarUnionScore;
    return canBe && goal.sub == mission_sub::kReach;
}

const char* propName(int sub) {
    switch (sub) {
        case mission_sub::kHammer: return "锤子";
        case mission_sub::kShuffle: return "刷新";
        case mission_sub::kUndo: return "撤销";
        default: return "未知";
    }
}

}  // namespace

bool IAchievementBase::advanceTo(long long progress) {
    isdone = progress >= goal.amount;
    // The stored progress stops at the goal: 23 of 20 is kept as 20. The sum arrives as a `long
    // long`, so adding two ints cannot overflow before this cut.
    complete = static_cast<int>(std::min<long long>(progress, goal.amount));
    return isdone;
}

bool AchievementEvent::handleEvent(const Achievement& event) {
    if (!waitsFor(event) || !subSuits(goal, event)) return false;
    // A value to reach replaces the earlier progress. For level 10, events of 8 and then 9 leave
    // 9, not 17.
    const long long before = isValueToReach(goal) ? 0 : complete;
    return advanceTo(before + event.amount);
}

bool AchievementEventTotal::handleEvent(const Achievement& event) {
    const bool subMatters = goal.type == StarsPopped || goal.type == PropsUsed;
    if (!waitsFor(event) || (subMatters && event.sub != goal.sub)) return false;
    return advanceTo(static_cast<long long>(complete) + event.amount);
}

bool AchievementEventCount::handleEvent(const Achievement& event) {
    // An event of another amount leaves no partial progress.
    return waitsFor(event) && event.amount == goal.amount && advanceTo(event.amount);
}

std::string completionEventOf(const Achievement& goal) {
    const int amount = goal.amount;
    // Read only for stages and levels; elsewhere the sub is a colour or a prop.
    const bool counted = goal.sub == mission_sub::kCount;
    switch (goal.type) {
        case StarsPopped:
            return goal.sub == mission_sub::kAnyColor
                       ? fmt::format("完成消除{}枚星星任务", amount)
                       : fmt::format("完成消除{}枚{}色星星任务", amount, goal.sub);
        case StagesPassed:
            return counted ? fmt::format("完成累计通过{}个关卡任务", amount)
                           : fmt::format("完成通过第{}关任务", amount);
        case PlayerLevel:
            return counted ? fmt::format("完成等级累计提升{}级任务", amount)
                           : fmt::format("完成等级提升到{}级任务", amount);
        case PropsUsed: return fmt::format("完成使用{}{}次任务", propName(goal.sub), amount);
        case Revives: return fmt::format("完成使用复活{}次任务", amount);
        default: return fmt::format("完成未知类型{}次任务", amount);
    }
}
