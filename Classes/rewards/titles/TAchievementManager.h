#pragma once

#include "app/Singleton.h"
#include "rewards/titles/TitleChain.h"

/// The path of a picture of the titles.
std::string achievementImage(std::string_view name);

/// The chain of titles for the classic game, the player's progress along it, and the main menu's button to
/// it. The titles open one at a time: reaching one opens the next.
class TAchievementManager : public Object {
public:
    static constexpr std::string_view kLockKey = "classic_achievement_lock";
    static constexpr std::string_view kAwardStateKey = "classic_achievement_awardstate";

    TAchievementManager() { loadAchievementData(); }

    /// Nothing was stored at this start: the hub has yet to point at the button, and the screen to explain
    /// itself. Each clears its own flag.
    bool showHubGuide = false;
    bool showOpenGuide = false;

    /// Loads the progress at the first call and saves it when it has changed. The hub calls it every frame.
    void onUpdate();
    /// Reaches the title in progress if its target is exactly that many stages.
    void addEvent(int stagesCleared);
    void saveUserData();

    std::span<taClassicTask> tasks() { return tasks_; }
    /// Not while the title screen is open: its rows refer to the titles.
    void clearTasks() { tasks_.clear(); }
    /// The titles again, one run for each section that has any.
    std::vector<std::span<const taClassicTask>> sections() const;
    /// Null when there is none.
    taClassicTask* taskInProgress();
    /// The first title whose award is waiting, else the one in progress; null when all are claimed.
    taClassicTask* getCurrentTask();
    /// The stages cleared in the saved game, or 0 if that is beyond the title's or its section's target.
    static int getCurrentTaskScore(const taClassicTask& task, bool useSection);
    /// Whether the award of the head task of this title's section is waiting.
    bool isCurrentAchievementWithComplete(const taClassicTask& task) const;

    void createButton(Vec2 point);
    void removeButton();
    void setButtonEnabled(bool enabled);
    /// With the menu that it stands beside.
    void fadeButtonOut(float seconds);
    void setButtonShown(bool shown);
    /// Null while the menu is not up.
    Node* button() const;
    /// In the world, as it lies once it has grown in, since a pop-up may open while it grows; none while the
    /// menu is not up.
    std::optional<Rect> buttonBox() const;

private:
    void loadAchievementData();
    void loadUserData();
    void splitStr(std::string_view locks, std::string_view awardStates);
    void openNextTitles();
    bool hasAward() const { return std::ranges::any_of(tasks_, &taClassicTask::hasAwardWaiting); }
    void onClickButton();

    std::vector<taClassicTask> tasks_;
    bool needLoad = true;
    bool isDirty = false;
    Weak<Menu> buttonMenu;
    Weak<Sprite> dot_;
};

inline TAchievementManager& titles() {
    return *Singleton<TAchievementManager>::get();
}
