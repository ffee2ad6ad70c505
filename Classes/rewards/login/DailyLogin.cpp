/*
 * Shows the run of login days in a dialog over the hub and pays those reached but not yet paid.
 * `days_` is the shared state: it decides which cells are lit or marked, which buttons appear and
 * what a press does. Touching a day pays and leaves the dialog open; the claim button pays and
 * closes it; the video button waits for its callback, then pays double and adds a random prop. The
 * stars go through `getAward`, which moves `paid` up to `reached`, so the same days are not paid
 * again.
 */
#include "rewards/login/DailyLogin.h"

#include "app/Utils.h"
#include "app/ads/AdBridge.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "engine/io/SettingsBatch.h"
#include "events/model/ActiveCenterModel.h"
#include "rewards/Popups.h"
#include "rewards/login/DailyItem.h"

namespace {

enum ButtonTag { kClaimTag = 0, kVideoTag = 1 };

/// The bonus for a video is one of these.
constexpr std::array props{kPropHammer,    kPropShuffle, kPropBrush, kPropRefresh, kPropBomb,
                           kPropMagicCube, kPropRocket,  kPropUndo,  kPropFill,    kPropHint};

constexpr float kCloseDelay = 0.5;
constexpr float kLockAfterClosing = 1;

// Four cells stand above, 60 apart, and three below at the quarters of the width. For a width of
// 280 the upper row runs from x 50 to 230, and the lower one stands at 70, 140 and 210.
Vec2 cellPosition(int index, float width) {
    constexpr int kFirstRow = 4;
    if (index < kFirstRow) return {width / 2 - 90 + 60 * index, 240};
    return {width / 4 * (index - kFirstRow + 1), 150};
}

}  // namespace

bool DailyLogin::init() {
    Sprite* background = add(makeSprite("bg_daily.png"), windowCenter());
    addDays(background);
    addButtons(background);
    scheduleOnce(&DailyLogin::delaySettingShowPopup, 0.2);
    // Ahead of the menus, or the main menu's buttons would take the touches on the days that cover them.
    enableTouch(TouchMode::Share, kMenuTouchPriority - 1);
    return true;
}

void DailyLogin::addDays(Node* background) {
    for (int index = 0; index < kLoginCycle; ++index) {
        // A touch on one claimable day pays all the unpaid days together, not just its own.
        auto* cell = make<DailyItem>([this] { getAward(1); });
        cell->setIndex(index);
        // Both fields are counts, compared with an index from 0. With 3 reached and 1 paid, cells
        // 0 to 2 are lit, cell 0 is marked, and cells 1 and 2 can still be touched.
        if (index < days_.reached) cell->setType(DailyItem::Type::Reached);
        if (index < days_.paid) cell->showMark(false);
        cells_[index] = background->add(cell, cellPosition(index, background->width()));
    }
}

void DailyLogin::addButtons(Node* background) {
    const float middle = background->width() / 2;
    const PressHandler press{this, &DailyLogin::onClickButton};
    menu_ = addMenu(background);
    MenuItem* claim = menu_->add(makeButton("SettleAccounts/get.png", press), {middle, 63}, 0, kClaimTag);
    // With nothing left to pay, the lone claim button merely closes the dialog; without a video it
    // offers the single payment.
    if (!days_.hasUnpaid() || !AdBridge::isVideoAvailable()) return;

    Utils::addGray(claim->getFace());
    scaled(claim, 0.85)->setPosition({middle - 60, 68});
    menu_->add(scaled(makeButton("SettleAccounts/video_get.png", press), 0.85), {middle + 60, 68}, 0,
               kVideoTag);
    const Size box{background->width() - 20, 30};
    Label* tip = makeParagraph(localized("dailylogin_tips"), 10, box, HAlign::Center, VAlign::Bottom);
    background->add(anchored(tip, anchor::kBottom), {middle, 20});
}

void DailyLogin::onEnter() {
    g_mainLayer->showPopup(true);
    growIn(this, 0.1, 0.3);
}

/// Whatever led back to the menu may have lifted the veil as it left.
void DailyLogin::delaySettingShowPopup() {
    g_mainLayer->showPopup(true);
}

void DailyLogin::onExit() {
    g_mainLayer->showPopup(false);
    g_mainLayer->lockScreenBy(kLockAfterClosing);
}

void DailyLogin::onTouchEnded(const Touch& touch) {
    // Each cell gets the touch and checks for itself whether the point lies inside it.
    for (DailyItem* cell : cells_) cell->handleTouch(touch.location);
}

void DailyLogin::onClickButton(MenuItem* button) {
    if (!takePress()) return;
    // Asked at the press and not when the buttons are made, because a touch on a day may have paid
    // everything in the meantime.
    if (!days_.hasUnpaid()) {
        closeDialog();
    } else if (button->getTag() == kVideoTag) {
        AdBridge::getInstance()->playVideo(this, callback(this, &DailyLogin::videoCallBack));
    } else {
        // The marks must come before the payment, which sets `paid` to `reached` and would leave
        // an empty range. With 1 paid and 3 reached, cells 1 and 2 are marked.
        markAndCloseDialog(days_.paid, days_.reached);
        getAward(1);
    }
}

void DailyLogin::videoCallBack(float result) {
    // The unpaid days are checked again, as they may have been paid between the press and the end
    // of the video.
    if (result != kVideoWatched || !days_.hasUnpaid()) return;
    markAndCloseDialog(days_.paid, days_.reached);
    // Lives to the end of the function, so it spans the stars, the day count and the prop.
    const settings::Batch payment;
    // This call already pays the stars; the returned count serves the announcement, and only the
    // prop is still to be provided below.
    const Prize stars{kPropLuckyStars, getAward(2)};
    const Prize bonus{props[lrand48() % props.size()], 1};
    ActiveCenterModel::provideRewards(bonus.kind, bonus.count);
    announcePrizes(std::array{stars, bonus});
}

int DailyLogin::getAward(int multiplier) {
    const settings::Batch payment;
    // Must be worked out before `paid` moves. With 1 paid and 3 reached it is 3 + 5 = 8, or 16
    // after a video.
    const int stars = days_.unpaidStars() * multiplier;
    days_.paid = days_.reached;
    days_.save();
    g_mainLayer->addProp(kPropLuckyStars, stars);
    return stars;
}

void DailyLogin::markAndCloseDialog(int from, int to) {
    // The dialog stays up for half a second to show the marks, and no button may be pressed during
    // that time.
    menu_->setEnabled(false);
    for (int index = from; index < to; ++index) cells_[index]->showMark(true);
    scheduleOnce(&DailyLogin::closeDialog, kCloseDelay);
}
