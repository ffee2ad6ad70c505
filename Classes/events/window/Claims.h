#pragma once

#include "events/model/Records.h"

/// Paying out what the events centre offers. A claim is marked in its record before any of these is called,
/// because the pop-up that announces it starts the write-back.

/// "2个锤子道具" for each reward.
std::string describeRewards(std::span<const Reward> rewards, std::string_view separator = ",");
std::string congratulateOn(std::span<const Reward> rewards);

void grantRewards(std::span<const Reward> rewards);
/// Grants the rewards and shows `message` over the events window.
void grantAndAnnounce(std::span<const Reward> rewards, const std::string& message);

/// Marks and pays a goal, unless that has been done.
void payGoal(GoalRecord& goal);
/// Pays a goal, or leaves that to its confirmation; either way answers the pop-up to show.
Node* claimGoal(GoalRecord* goal);
