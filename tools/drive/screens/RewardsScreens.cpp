/*
 * Opens the screens of levels, daily login, missions and titles on the hub. Most openers first
 * write the progress that the screen is to show, into the settings or the shared managers, and
 * then call the screen's own way of opening.
 */
#include "classic/hub/MainLayer.h"
#include "rewards/level/Experience.h"
#include "rewards/level/LevelIndicator.h"
#include "rewards/level/LevelUpAwardLayer.h"
#include "rewards/level/PersonalProfile.h"
#include "rewards/login/DailyLoginRecoder.h"
#include "rewards/login/LoginDays.h"
#include "rewards/missions/AchievementManager.h"
#include "rewards/station/StarGasStation.h"
#include "rewards/titles/TAchievementLayer.h"
#include "rewards/titles/TAchievementManager.h"
#include "tools/drive/Screens.h"

namespace {

constexpr int kTitlesZ = 300;

void setLevel(int level) {
    settings::setInt("profile_level", level);
    // Two thirds of the way to the next level: a need of 900 gives 600. The profile is reloaded
    // afterwards, since it would not otherwise take up settings written behind its back.
    settings::setInt("profile_exp", static_cast<int>(experienceNeededAt(level) * 2 / 3));
    Singleton<PersonalProfile>::get()->reload();
}

void openLevel() {
    setLevel(86);
    g_mainLayer->levelIndicator->showDiallog();
}

void openLevelUp() {
    setLevel(25);
    g_mainLayer->ShowLevelUpAwardDial();
}

void openDailyLogin() {
    // Saved before the dialog is shown, with more days reached than paid.
    LoginDays{.reached = 4, .paid = 2}.save();
    Singleton<DailyLoginRecoder>::get()->show();
}

/// One task claimed, one done and one half done.
void openMissions() {
    AchievementManager& missions = *Singleton<AchievementManager>::get();
    missions.disabled = false;
    missions.load();
    for (const auto& task : missions.getActiveAchievements(true)) {
        // Group 0 is claimed and done, group 1 done only, and higher groups are half done: a goal
        // of 10 gets 5.
        task->isget = task->goal.group == 0;
        task->isdone = task->goal.group <= 1;
        task->complete = task->isdone ? task->goal.amount : task->goal.amount / 2;
    }
    // The changed tasks are saved before the dialog opens.
    missions.saveActived();
    missions.showMissionDialog();
}

/// With the first `claimed` titles claimed and the next `reached` ones waiting.
TAchievementLayer* openTitles(int claimed, int reached) {
    titles().showOpenGuide = false;
    for (taClassicTask& task : titles().tasks()) {
        // The title after the waiting ones is left unlocked, as the one in progress. With 7
        // claimed and 1 reached, index 8 waits, 9 is in progress and 10 onwards is locked.
        task.isLock = task.index > claimed + reached + 1;
        task.awardState = task.index <= claimed             ? kTitleClaimed
                          : task.index <= claimed + reached ? kTitleReached
                                                            : kTitleInProgress;
    }
    return g_mainLayer->add(make<TAchievementLayer>(), {0, 0}, kTitlesZ);
}

// "title-prize" needs a waiting title for its button, hence the 1 in openTitles(4, 1).
const drive::ScreenList kScreens{
    {"shop", MainLayer::onShop},
    {"station", [] { StarGasStation::checkEvent(g_mainLayer, 50); }},
    {"level", openLevel},
    {"level-up", openLevelUp},
    {"daily-login", openDailyLogin},
    {"missions", openMissions},
    {"titles", [] { openTitles(2, 0); }},
    {"titles-earned", [] { openTitles(7, 1); }},
    {"titles-complete", [] { openTitles(10, 0); }},
    {"title-prize", [] { openTitles(4, 1)->onClickGetButton(); }},
};

}  // namespace
