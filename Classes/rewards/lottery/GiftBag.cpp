/*
 * Holds the free-gift rows of the timed-event table and remembers which window's gift was taken.
 * The open window is looked up by the clock at each question, while the flags and the recorded end
 * live in the settings. Each read compares the record with the window open now and drops it when
 * it no longer fits. Taking the gift pays the row's stars and records its end.
 */
#include "rewards/lottery/GiftBag.h"

#include "classic/hub/MainLayer.h"
#include "engine/io/SettingsBatch.h"
#include "rewards/lottery/Lottery.h"

namespace {

constexpr std::string_view kEndTimeKey = "freeGiftbagEndTime";
constexpr std::string_view kOpenKey = "freeGiftIsOpen";
constexpr std::string_view kShownKey = "freeGiftIsShowed";
constexpr std::string_view kTakenKey = "freeGiftIsGetLuckyStar";
constexpr float kTimerPeriod = 2;

}  // namespace

GiftBag* GiftBag::getInstance() {
    if (!instance_) {
        instance_ = std::make_unique<GiftBag>();
        instance_->readLocalData();
    }
    return instance_.get();
}

void GiftBag::readDataByDbSql() {
    // Keeps its own copy of the rows, so a later change to the table shows only after another
    // read.
    rows_ = Lottery::GetInstance()->allRows(PopType::FreeGift);
}

void GiftBag::readLocalData() {
    readDataByDbSql();
    endTime_ = settings::getInt64(kEndTimeKey);
    isOpen = settings::getBool(kOpenKey);
    isShown = settings::getBool(kShownKey);
    isTaken = settings::getBool(kTakenKey);
    // Only a later window displaces the record here. With no window open the current end is 0, and
    // the record is kept.
    startAfresh(endTime_ < currentWindowEnd());
    dataState = GiftBagStates::Local;
}

void GiftBag::readNetworkData() {
    readDataByDbSql();
    // Stricter than the local read: any difference clears the record, even when no window is open
    // and the current end is 0.
    startAfresh(endTime_ != currentWindowEnd());
    dataState = GiftBagStates::Downloaded;
}

/// Without a window on record nothing counts as shown or taken.
void GiftBag::startAfresh(bool windowHasChanged) {
    if (windowHasChanged) endTime_ = 0;
    if (endTime_ == 0) isShown = isTaken = false;
    if (windowHasChanged) writeLocalData();
}

void GiftBag::writeLocalData() const {
    settings::setInt64(kEndTimeKey, endTime_);
    settings::setBool(kOpenKey, isOpen);
    settings::setBool(kShownKey, isShown);
    settings::setBool(kTakenKey, isTaken);
    settings::flush();
}

const lotteryItem* GiftBag::currentRow() const {
    const std::int64_t now = wallClock();
    const auto row = std::ranges::find_if(
        rows_, [now](const lotteryItem& item) { return item.begin <= now && now < item.end; });
    // Points into `rows_`, so it must not be kept across another read of the rows.
    return row != rows_.end() ? &*row : nullptr;
}

std::int64_t GiftBag::currentWindowEnd() const {
    const lotteryItem* row = currentRow();
    return row ? row->end : 0;
}

int GiftBag::getAddLuckyStarNum() const {
    const lotteryItem* row = currentRow();
    return row ? row->award : 0;
}

void GiftBag::getLuckyStarByFreeBag() {
    const lotteryItem* row = currentRow();
    const settings::Batch payment;
    // Having taken a gift counts only for the recorded window. If the record ends at 500 and the
    // open row at 900, the gift is paid although `isTaken` is set.
    if (row && !(isTaken && endTime_ == row->end)) {
        endTime_ = row->end;
        g_mainLayer->addProp(kPropLuckyStars, row->award);
    }
    isTaken = true;
    writeLocalData();
}

void GiftBag::update(float seconds) {
    if (!MainLayer::isLanguageChinese) return;
    timer += seconds;
    // Carries the remainder over instead of starting from 0: 2.1 becomes 0.1.
    if (timer >= kTimerPeriod) timer -= kTimerPeriod;
}
