/*
 * Opens the slot machine, settings, today's award and credits as layers on the hub. The slot
 * machine and the award get sample data before their layers are created.
 */
#include "classic/hub/MainLayer.h"
#include "rewards/lottery/GiftBag.h"
#include "rewards/lottery/Lottery.h"
#include "rewards/slots/SlotLayer.h"
#include "rewards/views/CreditLayer.h"
#include "rewards/views/SettingsView.h"
#include "rewards/views/TodayAwardView.h"
#include "tools/drive/Screens.h"

namespace {

constexpr int kPopupZ = 300;
constexpr int kSampleGift = 10;
constexpr int kSampleGiftSeconds = 3600;

void openSlots(const Solts::SoltsData& offer) {
    Solts::GetInstance()->loadTestFile();
    g_mainLayer->showPopup(true);
    g_mainLayer->addChild(SlotLayer::create(offer, Solts::kMenuPosition), kPopupZ);
}

void openSettings() {
    g_mainLayer->inputLocked = true;
    g_mainLayer->addChild(SettingsView::create(), kPopupZ);
}

void openTodayAward() {
    // Read once, so that the gift's end is exactly 3600 seconds after its begin.
    const std::int64_t now = wallClock();
    Lottery::GetInstance()->db_insert(
        {.type = PopType::FreeGift, .award = kSampleGift, .begin = now, .end = now + kSampleGiftSeconds});
    // The order matters: the gift is inserted, the bag reads, and only then is the view created.
    GiftBag::getInstance()->readNetworkData();
    g_mainLayer->addChild(TodayAwardView::create(), kPopupZ);
}

// Fields left out of an offer keep their defaults.
const drive::ScreenList kScreens{
    {"slots", [] { openSlots({.valid = true}); }},
    {"slots-double", [] { openSlots({.valid = true, .isDouble = true, .stars = 10, .complete = 1}); }},
    {"settings-view", openSettings},
    {"today-award", openTodayAward},
    {"credits", [] { g_mainLayer->addChild(creditLayer::create()); }},
};

}  // namespace
