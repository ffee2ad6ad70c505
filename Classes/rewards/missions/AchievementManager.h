#pragma once

#include "app/Prelude.h"
#include "app/Singleton.h"
#include "rewards/missions/Achievement.h"

/// The daily missions: three tasks a day, one from each difficulty of a catalogue. Reached through
/// `Singleton`. This edition leaves them `disabled`, so events go nowhere and no file is read or written.
class AchievementManager : public Object {
public:
    static constexpr int kGroupCount = 3;
    using Tasks = std::vector<std::shared_ptr<IAchievementBase>>;

    /// Reports something that the player did.
    static void AddEvent(AchievementType type, int value, int sub);
    /// Reports a stage or level, both as the one reached and as one more.
    static void AddMilestone(AchievementType type, int reached);

    AchievementManager();

    bool disabled = true;

    /// Reads the catalogue: the downloaded one if there is one, else the game's own.
    void load();
    int catalogueVersion() const { return version_; }
    /// Fetches a newer catalogue, for the next start, if the configuration knows of one.
    void checkUpdate();

    /// The day's tasks. They are drawn once a day, and again whenever `force` is set.
    Tasks getActiveAchievements(bool force);
    void ClearActiveAchieve() { active_.clear(); }
    void saveActived() const;
    void AddEvent(const Achievement& event);
    bool hasNews() const { return hasNew_; }
    void setNews(bool hasNew);

    void showMissionDelay(float seconds) { scheduleOnce(&AchievementManager::showMissionDialog, seconds); }
    /// Opens the dialog over whichever screen is on top.
    void showMissionDialog();

private:
    bool isFirstRunToday() const;
    void drawTasks();
    void loadActived();
    void handleUpdate();
    void saveToFile(std::string_view catalogue) const;

    std::array<std::vector<Achievement>, kGroupCount> catalogues_;
    Tasks active_;
    int version_ = 0;
    std::string activePath_;
    std::string cataloguePath_;
    bool hasNew_;
    bool drawnInThisRun_ = false;
};
