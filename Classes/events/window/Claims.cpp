/*
 * Words, grants and announces rewards for the tabs and the pop-up. Goals go through `claimGoal`,
 * which pays at once or lets the pop-up call `payGoal` later; other gifts go straight to
 * `grantAndAnnounce`.
 */
#include "events/window/Claims.h"

#include "app/SoundManager.h"
#include "events/model/ActiveCenterModel.h"
#include "events/window/ActiveCenterLayer.h"
#include "events/window/ActiveTipLayer.h"

std::string describeRewards(std::span<const Reward> rewards, std::string_view separator) {
    std::string text;
    for (const auto& [kind, amount] : rewards) {
        text += fmt::format("{}{}个{}", text.empty() ? "" : separator, amount,
                            ActiveCenterModel::translateProps(kind));
    }
    return text;
}

std::string congratulateOn(std::span<const Reward> rewards) {
    return "恭喜您获得了" + describeRewards(rewards);
}

void grantRewards(std::span<const Reward> rewards) {
    for (const auto& [kind, amount] : rewards) ActiveCenterModel::provideRewards(kind, amount);
    playSound(Sound::GetProp);
}

void grantAndAnnounce(std::span<const Reward> rewards, const std::string& message) {
    grantRewards(rewards);
    ActiveCenterLayer::addActiveCenterLayer(ActiveTipLayer::create(message, false));
}

void payGoal(GoalRecord& goal) {
    // Both routes end here, so this test and the mark below it keep a goal from being paid twice.
    if (goal.isClaimed()) return;
    goal.state = GoalRecord::kClaimed;
    grantRewards(std::array{goal.reward()});
}

Node* claimGoal(GoalRecord* goal) {
    // The goal stays unclaimed until the player presses the pop-up's button.
    if (goal->ispop) return ActiveTipLayer::create(goal);
    payGoal(*goal);
    return ActiveTipLayer::create(congratulateOn(std::array{goal->reward()}), false);
}
