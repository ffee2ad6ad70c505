/*
 * Loads the mission catalogue, draws a random task from each filled group, keeps the drawn tasks
 * in a file and passes the player's events to them. The catalogue must be loaded before a draw,
 * which picks from it. A task that an event completes is tracked and brings up the dialog after a
 * short delay. While `disabled` is set, loading, drawing, update checks and events stop at once,
 * and the task list stays as it is.
 */
#include "rewards/missions/AchievementManager.h"

#include "app/ConfigManager.h"
#include "app/net/NetworkHelper.h"
#include "app/net/ReplyNumbers.h"
#include "app/storage/Json.h"
#include "app/text/LanguageUtil.h"
#include "classic/hub/MainLayer.h"
#include "rewards/login/DailyLoginRecoder.h"
#include "rewards/missions/MissionLayer.h"

namespace {

constexpr std::string_view kCatalogueName = "mission_ios.json";
constexpr std::string_view kHasNewKey = "hasNewA";
constexpr float kDialogDelay = 0.5;

/// An entry may carry translations beside its "desc".
std::string descriptionOf(const Json::Value& entry) {
    const LanguageType language = LanguageUtil::_currLanguageType;
    const bool traditional = language == kLanguageTraditionalChinese;
    // Every language but traditional Chinese looks up the English text here. An empty translation
    // falls back to "desc", and simplified Chinese uses "desc" in any case.
    const std::string translation = jsonText(entry, traditional ? "desc_tra" : "desc_en");
    return language == kLanguageSimplifiedChinese || translation.empty() ? jsonText(entry, "desc")
                                                                         : translation;
}

Achievement goalOf(const Json::Value& entry, ReplyNumbers& numbers) {
    return {.type = static_cast<AchievementType>(numbers.read(entry, "type", reply_range::kName)),
            .sub = numbers.read(entry, "sub", reply_range::kName),
            .amount = numbers.read(entry, "amount", reply_range::kCount),
            .award = numbers.read(entry, "award", reply_range::kAmount),
            .group = numbers.read(entry, "group", reply_range::kName),
            .desc = descriptionOf(entry)};
}

/// Null for a mission whose numbers are out of range.
std::shared_ptr<IAchievementBase> taskOf(const Json::Value& entry) {
    // A collector of its own for each entry, so a bad mission is dropped without taking the others
    // with it.
    ReplyNumbers numbers;
    auto task = std::make_shared<AchievementEvent>(goalOf(entry, numbers));
    task->isdone = jsonBool(entry, "isdone");
    task->isget = jsonBool(entry, "isget");
    task->complete = numbers.read(entry, "complete", reply_range::kCount);
    return numbers.allInRange() ? task : nullptr;
}

// The keys must stay the ones that `goalOf` and `taskOf` read, or saved missions cannot be
// restored.
Json::Value jsonOf(const IAchievementBase& task) {
    Json::Value entry;
    entry["type"] = static_cast<int>(task.goal.type);
    entry["sub"] = task.goal.sub;
    entry["amount"] = task.goal.amount;
    entry["award"] = task.goal.award;
    entry["group"] = task.goal.group;
    // Only the text already chosen is stored, so a restored task keeps the language it was drawn
    // in.
    entry["desc"] = task.goal.desc;
    entry["isdone"] = task.isdone;
    entry["isget"] = task.isget;
    entry["complete"] = task.complete;
    return entry;
}

}  // namespace

AchievementManager::AchievementManager()
    : activePath_(files::writable("actived.json")),
      cataloguePath_(files::writable(kCatalogueName)),
      hasNew_(settings::getBool(kHasNewKey)) {
    // `disabled` already has its initial value here, so while that is true both calls return
    // without reading a file. Clearing it later does not load the catalogue; `load` has to be
    // called again before tasks can be drawn.
    load();
    getActiveAchievements(false);
}

void AchievementManager::load() {
    if (disabled) return;
    // A downloaded catalogue that is not there to be read gives way to the one the game ships; a damaged one
    // offers nothing until the next download.
    const files::Contents downloaded = files::load(cataloguePath_);
    const bool unread =
        downloaded.reading == files::Reading::Absent || downloaded.reading == files::Reading::Unreadable;
    const Json::Value file = unread ? readJson(kCatalogueName) : parseJson(downloaded.bytes);
    if (!unread && file.isNull()) files::keepBeforeReplacing(cataloguePath_);
    version_ = jsonInt(file, "version");
    // Emptied first, so that loading again does not add every mission a second time.
    catalogues_ = {};
    for (const Json::Value& entry : jsonArray(file, "data")) {
        ReplyNumbers numbers;
        Achievement goal = goalOf(entry, numbers);
        // The group becomes an array index, so only 0 to 2 may pass; a mission of group 3 is left
        // out.
        const bool isSound = numbers.allInRange() && goal.group >= 0 && goal.group < kGroupCount;
        if (isSound) catalogues_[goal.group].push_back(std::move(goal));
    }
}

void AchievementManager::checkUpdate() {
    if (!disabled && version_ < ConfigManager::getInstance()->missionVersion) handleUpdate();
}

void AchievementManager::handleUpdate() {
    const std::string url =
        ConfigManager::getInstance()->getServerAddr("mission2_ios.json", "public/static/");
    download(url, [this](const std::string& body) {
        // The version is compared again in the file itself, as the configuration only announces
        // one. Just the file is replaced: `version_` and the missions in memory stay as they are
        // until the next `load`.
        if (jsonInt(parseJson(body), "version") > version_) saveToFile(body);
    });
}

void AchievementManager::saveToFile(std::string_view catalogue) const {
    files::replace(cataloguePath_, catalogue);
}

// The list is a copy, but its tasks are shared with `active_`. `MissionLayer::Done` depends on
// this: it marks a task as taken and then has the manager save it.
AchievementManager::Tasks AchievementManager::getActiveAchievements(bool force) {
    if (disabled) return active_;
    if (force || isFirstRunToday()) {
        drawTasks();
    } else {
        // This builds the tasks anew from the file, so progress has to be saved before anyone asks
        // again. `AddEvent` and `MissionLayer::Done` both save straight after a change.
        loadActived();
    }
    return active_;
}

bool AchievementManager::isFirstRunToday() const {
    // The hub's flag means nothing until the login counter has looked at the date.
    Singleton<DailyLoginRecoder>::get();
    // `newDay` can stay set for a while, since opening the dialog over the hub is what clears it
    // in `MissionLayer`. `drawnInThisRun_` keeps it from causing a second draw, which would throw
    // away the day's progress.
    return !drawnInThisRun_ && (g_mainLayer->newDay || files::isAbsent(activePath_));
}

void AchievementManager::drawTasks() {
    ClearActiveAchieve();
    for (const std::vector<Achievement>& group : catalogues_) {
        // Skipping an empty group avoids a remainder by zero, and the day then has fewer than
        // three tasks. In a group of 5, a random 12 picks index 2.
        if (!group.empty())
            active_.push_back(std::make_shared<AchievementEvent>(group[lrand48() % group.size()]));
    }
    drawnInThisRun_ = true;
    saveActived();
    setNews(true);
}

void AchievementManager::loadActived() {
    ClearActiveAchieve();
    const Json::Value file = readJson(activePath_);
    if (!file.isArray()) {
        // Damaged missions are kept aside and drawn anew; ones that could not be read are kept as they are.
        files::keepBeforeReplacing(activePath_);
        // A missing file gets here only after a draw in this run, and it leaves the list empty.
        if (!files::isAbsent(activePath_) && !files::isHeld(activePath_)) drawTasks();
        return;
    }
    for (const Json::Value& entry : file) {
        if (auto task = taskOf(entry)) active_.push_back(std::move(task));
    }
}

void AchievementManager::saveActived() const {
    // With no tasks the file is left alone, so a failed load or an empty catalogue does not wipe
    // the stored missions.
    if (active_.empty()) return;
    Json::Value file(Json::arrayValue);
    for (const auto& task : active_) file.append(jsonOf(*task));
    files::replace(activePath_, compactJson(file));
}

void AchievementManager::setNews(bool hasNew) {
    // `exchange` stores the new value and gives back the old one, so an unchanged flag costs no
    // write.
    if (std::exchange(hasNew_, hasNew) == hasNew) return;
    settings::setBool(kHasNewKey, hasNew);
    settings::flush();
}

void AchievementManager::AddEvent(AchievementType type, int value, int sub) {
    Achievement event;
    event.type = type;
    event.sub = sub;
    event.amount = value;
    Singleton<AchievementManager>::get()->AddEvent(event);
}

void AchievementManager::AddMilestone(AchievementType type, int reached) {
    // Reaching level 10 sends 10 as the value reached and 1 towards the count. A level or stage
    // goal accepts only the one whose sub matches its own.
    AddEvent(type, reached, mission_sub::kReach);
    AddEvent(type, 1, mission_sub::kCount);
}

void AchievementManager::AddEvent(const Achievement& event) {
    if (disabled) return;
    for (const auto& task : active_) {
        // False also covers progress that falls short of the goal, which is why the save below
        // runs after every event and not just after a completion.
        if (!task->handleEvent(event)) continue;
        MainLayer::trackEvent(fmt::format("完成{}难度任务", task->goal.group + 1));
        showMissionDelay(kDialogDelay);
    }
    saveActived();
}

void AchievementManager::showMissionDialog() {
    g_mainLayer->unlockScreen();
    MissionLayer::open();
}
