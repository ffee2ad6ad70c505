/*
 * Looks awards up in one table ordered by level, and asks the hub to open the award dialog when
 * the player gains a level that has an entry.
 */
#include "rewards/level/LevelUpAwardController.h"

#include "classic/hub/MainLayer.h"

namespace {

// Must stay in rising order of level, because the search for the next award is a binary one.
constexpr auto kAwards = std::to_array<LevelAward>({
    {2, 2},   {5, 3},   {8, 4},   {10, 5},  {15, 6},  {18, 7},  {20, 8},  {25, 10}, {30, 12},
    {35, 13}, {38, 15}, {40, 15}, {45, 16}, {48, 17}, {50, 18}, {55, 20}, {58, 22}, {60, 23},
    {65, 25}, {70, 26}, {75, 27}, {80, 28}, {85, 30}, {90, 33}, {95, 35}, {99, 40},
});

}  // namespace

int LevelUpAwardController::GetAwardBylevel(int level) const {
    const auto* award = std::ranges::find(kAwards, level, &LevelAward::level);
    return award != kAwards.end() ? award->luckyStars : 0;
}

LevelAward LevelUpAwardController::GetNextLevelAware(int level) const {
    // An equal level is skipped: 5 gives {8, 4}, while 99 finds nothing above it and gives {99,
    // 40}.
    const auto* next = std::ranges::upper_bound(kAwards, level, {}, &LevelAward::level);
    return next != kAwards.end() ? *next : kAwards.back();
}

// `initial` marks a listener being brought up to date; without the check, merely loading a profile
// at level 5 would open the dialog.
void LevelUpAwardController::LevelUp(unsigned level, unsigned /*exp*/, bool initial) {
    if (!initial && GetAwardBylevel(static_cast<int>(level)) > 0) g_mainLayer->ShowLevelUpAwardDial();
}
