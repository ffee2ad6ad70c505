/*
 * Loads, saves and advances the run of login days, and adds up the stars still owed.
 */
#include "rewards/login/LoginDays.h"

#include <numeric>

#include "app/Prelude.h"

namespace {

constexpr std::string_view kReachedKey = "total_login_days";
constexpr std::string_view kPaidKey = "total_award_days";

}  // namespace

LoginDays LoginDays::load() {
    const int reached = std::max(settings::getCount(kReachedKey, kLoginCycle, 1), 1);
    // `paid` is capped by `reached`, which keeps the range summed in `unpaidStars` from running
    // backwards.
    return {reached, settings::getCount(kPaidKey, reached)};
}

void LoginDays::save() const {
    settings::setInt(kReachedKey, reached);
    settings::setInt(kPaidKey, paid);
    settings::flush();
}

LoginDays LoginDays::after(std::int64_t daysAway) const {
    if (daysAway <= 0) return *this;
    if (daysAway == 1 && reached < kLoginCycle) return {reached + 1, paid};
    // From {3, 1}, one day gives {4, 1}, but two days give {1, 0}, and the unpaid days are
    // dropped.
    return {};
}

int LoginDays::unpaidStars() const {
    return std::accumulate(kLoginRewards.begin() + paid, kLoginRewards.begin() + reached, 0);
}
