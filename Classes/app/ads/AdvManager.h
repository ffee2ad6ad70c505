#pragma once

#include "app/Prelude.h"

/// The counters that pace interstitial ads, and the cool-down of the free lucky-star video.
class AdvManager {
public:
    /// Two clock readings subtracted field by field, so `hours` and `days` can be negative.
    struct TimeDifference {
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        int days = 0;
    };

    static constexpr int kNoVideoWatched = -1;
    /// The wait after each step of the cool-down: minutes for the first two, hours for the others.
    static constexpr std::array kCoolDowns{5, 4, 2, 3};
    static constexpr int kFirstStepInHours = 2;

    static AdvManager* getInstance();

    AdvManager() { loadData(); }

    /// Reads "advManager.json" and starts afresh on a new day.
    void loadData();
    bool saveData() const;

    /// Whether the free video may be offered now.
    bool isGetAward() const;
    /// From the last free video until now.
    TimeDifference getDifTime() const;
    /// Records a watched free video.
    void resetVideoPolling();
    /// Starts afresh if the last free video was on an earlier day, and says whether it did.
    bool isOneDay();
    void initValue();

    static std::string KeyString(std::string_view key) { return fmt::format("\"{}\":", key); }
    static std::string ValueString(std::string_view text) { return fmt::format("\"{}\",", text); }
    static std::string getstring(std::int64_t number) { return std::to_string(number); }

    int starPolling = 0;
    int endlessPolling = 0;
    int starAdvStage = 0;
    int endLessAdvStage = 0;
    int endLessVideoStage = 0;
    int puzzleVideoStage = 0;
    int puzzleAdvStage = 0;
    int puzzlePolling = 0;
    /// Failed stage-mode games since the last interstitial; not saved.
    int failCount = 0;

    /// When the last free video was watched.
    std::int64_t oldTime = 0;
    /// The step of the cool-down.
    int videoPolling = kNoVideoWatched;
};
