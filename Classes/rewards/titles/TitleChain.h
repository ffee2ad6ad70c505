#pragma once

#include <json/json.h>

#include "app/Prelude.h"

struct taClassicAward {
    /// As `ActiveCenterModel::provideRewards` takes it.
    int type = 0;
    int amount = 0;

    bool operator==(const taClassicAward&) const = default;
};

/// The numbers are stored.
enum AwardState : int { kTitleInProgress = 0, kTitleReached = 1, kTitleClaimed = 2 };

/// One title of the classic game's chain.
struct taClassicTask {
    /// Its place in the whole chain and the number of its section, both from 1.
    int index = 0;
    int section = 0;
    /// Reaching it earns the section's `head` title.
    bool isHeadTask = false;
    /// Stages to clear in one game for this title, and for the last one of its section.
    int target = 0;
    int sectionTarget = 0;
    int type = 0;
    std::string head;
    std::string title;
    std::vector<taClassicAward> awards;

    bool isLock = true;
    AwardState awardState = kTitleInProgress;

    bool isInProgress() const { return !isLock && awardState == kTitleInProgress; }
    bool hasAwardWaiting() const { return !isLock && awardState == kTitleReached; }
};

/// The titles of a chain file's "classics" event, in order and all locked. With `testTargets` the n-th title
/// asks for n stages.
std::vector<taClassicTask> parseTitleChain(const Json::Value& file, bool testTargets);

/// Writes a line about the titles to the log.
void debugLog(std::string_view text);
