/*
 * Compares the day of this start with that of the last one, raises the new-day settings when the
 * date has moved on, and advances the stored run of login days.
 */
#include "rewards/login/DailyLoginRecoder.h"

#include "classic/hub/MainLayer.h"
#include "rewards/login/DailyLogin.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kDialogZ = 101;

}  // namespace

DailyLoginRecoder::DailyLoginRecoder() {
    const std::int64_t now = getLocalTime();
    // Each time is cut down to a day number before subtracting, so starts at 23:59 and 00:01 are
    // one day apart. A clock set back gives a negative count, which is treated like the same day.
    const std::int64_t daysAway = now / kSecondsPerDay - settings::getInt64(kLastLoginKey) / kSecondsPerDay;
    if (daysAway > 0) {
        settings::setBool("NEW_DAYS", true);
        settings::setBool("NEW_DAYS_1", true);
        settings::setInt("pop_count", 0);
    } else {
        g_mainLayer->newDay = false;
    }
    settings::setInt64(kLastLoginKey, now);
    LoginDays::load().after(daysAway).save();
}

void DailyLoginRecoder::show() const {
    g_mainLayer->addChild(make<DailyLogin>(), kDialogZ);
    g_mainLayer->showPopup(true);
}

std::int64_t DailyLoginRecoder::getLocalTime() {
    return wallClock() + kZoneOffset;
}
