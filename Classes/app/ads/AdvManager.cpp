/*
 * Keeps a set of integer counters and one time stamp in memory and mirrors them in a small JSON
 * file. One table of keys and member pointers drives checking, reading, writing and resetting, so
 * a new saved counter needs a row there. The step in `videoPolling` and the time in `oldTime`
 * together decide when the next free video is due, and `resetVideoPolling` moves both and saves.
 */
#include "app/ads/AdvManager.h"

#include "app/Singleton.h"
#include "app/Utils.h"
#include "app/storage/Json.h"

namespace {

constexpr std::string_view kFileName = "advManager.json";
constexpr std::string_view kTimeKey = "oldTime";

struct Field {
    std::string_view key;
    /// Null for the time, which is wider.
    int AdvManager::*member;
};

/// In the order of the file.
constexpr auto kFields = std::to_array<Field>({
    {"starPolling", &AdvManager::starPolling},
    {"endlessPolling", &AdvManager::endlessPolling},
    {"starAdvStage", &AdvManager::starAdvStage},
    {"endLessAdvStage", &AdvManager::endLessAdvStage},
    {kTimeKey, nullptr},
    {"videoPolling", &AdvManager::videoPolling},
    {"endLessVideoStage", &AdvManager::endLessVideoStage},
    {"puzzleVideoStage", &AdvManager::puzzleVideoStage},
    {"puzzlePolling", &AdvManager::puzzlePolling},
    {"puzzleAdvStage", &AdvManager::puzzleAdvStage},
});

bool hasSavedShape(const Json::Value& saved) {
    // An absent value passes, but a single value of the wrong type rejects the whole file, and
    // then no counter is read from it.
    return saved.isObject() && std::ranges::all_of(kFields, [&](const Field& field) {
               const Json::Value& value = jsonMember(saved, field.key);
               return value.isNull() || (field.member ? value.isInt() : value.isInt64());
           });
}

}  // namespace

AdvManager* AdvManager::getInstance() {
    return Singleton<AdvManager>::get();
}

void AdvManager::loadData() {
    if (const Json::Value saved = readJson(files::writable(kFileName)); hasSavedShape(saved)) {
        for (const auto& [key, member] : kFields) {
            if (member) this->*member = jsonInt(saved, key);
        }
        oldTime = jsonInt64(saved, kTimeKey);
        videoPolling = std::max(videoPolling, kNoVideoWatched);
    } else {
        files::keepBeforeReplacing(files::writable(kFileName));
    }
    isOneDay();
}

bool AdvManager::saveData() const {
    std::string text;
    for (const auto& [key, member] : kFields) {
        text += text.empty() ? '{' : ',';
        text += KeyString(key) + getstring(member ? this->*member : oldTime);
    }
    return files::replace(files::writable(kFileName), text + "}");
}

bool AdvManager::isGetAward() const {
    if (videoPolling <= kNoVideoWatched) return true;
    if (videoPolling >= std::ssize(kCoolDowns)) return false;
    const TimeDifference waited = getDifTime();
    return (videoPolling < kFirstStepInHours ? waited.minutes : waited.hours) >= kCoolDowns[videoPolling];
}

AdvManager::TimeDifference AdvManager::getDifTime() const {
    const std::tm now = Utils::calendarOf(wallClock());
    const std::tm old = Utils::calendarOf(oldTime);
    TimeDifference difference{now.tm_hour - old.tm_hour, now.tm_min - old.tm_min, now.tm_sec - old.tm_sec,
                              now.tm_mday - old.tm_mday};
    // Borrows as in written subtraction: from 10:50:40 to 11:03:10 the fields start as 1, -47 and
    // -30 and end as 0 hours, 12 minutes and 30 seconds. Nothing is borrowed from the days.
    if (difference.seconds < 0) {
        difference.seconds += 60;
        --difference.minutes;
    }
    if (difference.minutes < 0) {
        difference.minutes += 60;
        --difference.hours;
    }
    return difference;
}

void AdvManager::resetVideoPolling() {
    oldTime = wallClock();
    // Goes from -1 through 0, 1, 2 and 3 and then back to 0, so the result is a valid index of
    // `kCoolDowns`.
    videoPolling = videoPolling < std::ssize(kCoolDowns) - 1 ? videoPolling + 1 : 0;
    saveData();
}

bool AdvManager::isOneDay() {
    if (getDifTime().days < 1) return false;
    initValue();
    return true;
}

void AdvManager::initValue() {
    for (const Field& field : kFields) {
        if (field.member) this->*field.member = 0;
    }
    // The loop has just set this to 0, which would mean a 5-minute wait; -1 lets a video be
    // offered at once. `oldTime` and `failCount` keep their values.
    videoPolling = kNoVideoWatched;
}
