/*
 * Keeps a stored count of the hints bought today and looks up the next price from it. The
 * constructor settles whether the count still belongs to today; each purchase then raises it and
 * saves at once.
 */
#include "linkstars/play/HintPrice.h"

#include <cstdlib>

#include "app/CappedSum.h"
#include "app/Prelude.h"
#include "app/PriceLadder.h"
#include "events/model/ActiveCenterModel.h"

namespace {

constexpr std::array kHintPrices{8, 10, 15, 20, 25};
constexpr std::string_view kCountKey = "kPromptCount";
constexpr std::string_view kDayKey = "PromptUsedTime";

}  // namespace

HintPrice::HintPrice() : paidHintsToday(settings::getCount(kCountKey, settings::kLargestCount)) {
    const std::int64_t now = wallClock();
    const std::int64_t countedSince = std::strtoll(settings::getString(kDayKey, "0").c_str(), nullptr, 10);
    const bool isNewDay = ActiveCenterModel::getInstance()->getDifTime(now, countedSince).dayChanged;
    // A stored time of 0 means that no day was stamped yet. The stamp is then written, but the
    // count is reset only on a changed day. On the same day neither is touched.
    if (!isNewDay && countedSince != 0) return;
    if (isNewDay) paidHintsToday = 0;
    settings::setString(kDayKey, std::to_string(now));
    savePromptUsedCount();
}

int HintPrice::getPromptPrice() const {
    return priceOf(kHintPrices, paidHintsToday);
}

void HintPrice::countPurchase() {
    paidHintsToday = cappedSum(paidHintsToday, 1);
    savePromptUsedCount();
}

void HintPrice::savePromptUsedCount() const {
    settings::setInt(kCountKey, paidHintsToday);
    settings::flush();
}
