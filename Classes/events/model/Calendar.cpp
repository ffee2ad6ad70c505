/*
 * Turns wall-clock seconds into local dates and times of day, and measures the gap between two
 * moments. Date and time of day are subtracted separately, so the day count follows midnights
 * passed and not spans of 24 hours.
 */
#include <chrono>

#include "app/Utils.h"
#include "events/model/ActiveCenterModel.h"

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

std::chrono::sys_days dateOf(const std::tm& local) {
    return std::chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
}

int secondOfDay(const std::tm& local) {
    return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
}

}  // namespace

ActiveTime ActiveCenterModel::getDifTime(std::int64_t later, std::int64_t earlier) {
    if (earlier == 0) earlier = wallClock();
    // Equal or reversed times give the default value, whose valid is false.
    if (later <= earlier) return {};
    const std::tm to = Utils::calendarOf(later);
    const std::tm from = Utils::calendarOf(earlier);
    ActiveTime difference =
        ActiveTime::split((secondOfDay(to) - secondOfDay(from) + kSecondsPerDay) % kSecondsPerDay);
    difference.days = static_cast<int>((dateOf(to) - dateOf(from)).count());
    difference.dayChanged = difference.days != 0;
    return difference;
}

ActiveTime ActiveCenterModel::convertTime(std::int64_t time) {
    const std::tm local = Utils::calendarOf(time);
    return {true, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}
