/*
 * Keeps the player's level and experience in the settings store and passes changes on to the
 * listeners. Removed stars become experience, which is reported either as progress or as one level
 * gained, and then saved. Registering a listener or reloading notifies with `initial` set, so that
 * listeners can tell this from a real level-up.
 */
#include "rewards/level/PersonalProfile.h"

#include "classic/hub/MainLayer.h"
#include "rewards/level/Experience.h"
#include "rewards/missions/AchievementManager.h"

namespace {

constexpr std::string_view kLevelKey = "profile_level";
constexpr std::string_view kExperienceKey = "profile_exp";

}  // namespace

unsigned PersonalProfile::missingExperience() const {
    const unsigned need = experienceNeededAt(level_);
    // The cap keeps the unsigned subtraction from wrapping: with 130 gathered and 100 needed, the
    // answer is 0.
    return need - std::min(experience_, need);
}

void PersonalProfile::AddListener(ILevelListener* listener) {
    listeners_.push_back(listener);
    nodifyLevelUp(true);
}

void PersonalProfile::AddExpByBlocks(unsigned stars) {
    if (g_mainLayer->eventSubMode != EventSubMode::Plain || level_ >= MaxLevel) return;
    experience_ += experienceForStars(stars);
    checkLevelUp();
    save();
}

void PersonalProfile::load() {
    level_ = std::max(settings::getCount(kLevelKey, MaxLevel, 1), 1);
    experience_ = settings::getCount(kExperienceKey, settings::kLargestCount);
}

void PersonalProfile::save() const {
    settings::setInt(kLevelKey, static_cast<int>(level_));
    settings::setInt(kExperienceKey, static_cast<int>(experience_));
    settings::flush();
}

void PersonalProfile::reload() {
    load();
    nodifyLevelUp(true);
}

/// One level at most: a larger surplus is worked off by the following pops.
void PersonalProfile::checkLevelUp() {
    // With no listener the level stays put, but the experience just added is kept and saved by the
    // caller.
    if (listeners_.empty()) return;
    if (missingExperience() > 0) return nodifyAddExp();

    // The cost is that of the level being left. If level 4 needs 100, a player with 130 goes on to
    // level 5 with 30.
    experience_ -= experienceNeededAt(level_++);
    // At the top the remainder is replaced by the full need of the level before, since no more
    // experience is counted there.
    if (level_ == MaxLevel) experience_ = experienceNeededAt(MaxLevel - 1);
    nodifyLevelUp(false);
    AchievementManager::AddMilestone(AchievementType::PlayerLevel, static_cast<int>(level_));
    MainLayer::trackEvent(fmt::format("升到{}级", level_));
}

void PersonalProfile::nodifyLevelUp(bool initial) const {
    for (ILevelListener* listener : listeners_) listener->LevelUp(level_, experience_, initial);
}

void PersonalProfile::nodifyAddExp() const {
    for (ILevelListener* listener : listeners_) listener->addExp(experience_);
}
