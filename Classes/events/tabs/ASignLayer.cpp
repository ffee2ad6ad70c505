/*
 * Shows the sign-in calendar and pays its rewards day by day. The list of claim times in the model
 * is the whole state: its length is both the number of days claimed and the index of the next one.
 * Each update redraws stars, cells and button from that list and the clock, while delayShow adds
 * to it. The update that follows the seventh claim brings up the final prize once no other tip is
 * on show.
 */
#include "events/tabs/ASignLayer.h"

#include "classic/hub/MainLayer.h"
#include "events/window/ActiveCenterLayer.h"
#include "events/window/ActiveTipLayer.h"
#include "events/window/Claims.h"

bool ASignLayer::init() {
    buildStandalone([this] { addContent(); });
    return true;
}

void ASignLayer::addContent() {
    addHeading(events_->sign_title, events_->sign_tip);
    const Node* trail = ground_->add(eventSprite("sign_curve.png"), size_.center() + Vec2{0, 25});
    const Node* mascot = ground_->add(anchored(eventMascot(0.6F), anchor::kTopLeft),
                                      {size_.width / 2 - 18, size_.height - 16}, 1);
    ground_->add(anchored(eventSprite("torch.png"), anchor::kBottomRight),
                 mascot->getPosition() + Vec2{6, 32 - mascot->height() / 2});
    // The stars and the cells each fill a part of days_, and showDays uses all of it, so both
    // calls are needed before the first update.
    addDayStars(trail->boundingBox().maxY());
    addProgressCells();
    button_ = ground_->add(make<ClaimButton>(Size{80, 30}, "", 18), {size_.width / 2, 33}, 1);
    setButtonEnable(false);
}

void ASignLayer::addDayStars(float top) {
    constexpr std::array kNumerals{"一", "二", "三", "四", "五", "六", "七"};
    const float middle = size_.width / 2;
    const std::array<Vec2, AtModel::kSignDays> places{{{40, top},
                                                       {middle - 42, top - 45},
                                                       {40, top - 90},
                                                       {middle - 42, top - 135},
                                                       {middle + 12, top - 98},
                                                       {middle + 82, top - 135},
                                                       {middle + 82, top - 51}}};
    for (int i = 0; i < AtModel::kSignDays; ++i) {
        Node* star = ground_->add(eventSprite("star_dark.png"), places[i]);
        Label* label = makeOutlinedLabel(fmt::format("第{}天", kNumerals[i]), 11);
        // The dark star stays in place below; the blue and yellow ones lie hidden on top of it
        // until showDays picks one.
        days_[i].blueStar = star->add(hidden(eventSprite("star_blue.png")), star->middle());
        days_[i].yellowStar = star->add(hidden(eventSprite("star_yellow.png")), star->middle());
        days_[i].label = star->add(hidden(anchored(label, anchor::kTop)), {star->middle().x, 0});
    }
}

void ASignLayer::addProgressCells() {
    for (int i = 0; i < AtModel::kSignDays; ++i) {
        Node* cell = anchored(eventSprite("grid_bg.png"), anchor::kLeft);
        // The row is centred: with seven cells the first starts 3.5 widths left of the middle and
        // the last ends 3.5 widths right. The 2.0 matters, as whole-number division would give 3.
        ground_->add(cell, {size_.width / 2 + (i - AtModel::kSignDays / 2.0) * cell->width(), 70});
        cell->add(eventSprite("grid_dark.png"), cell->middle());
        days_[i].light = cell->add(hidden(eventSprite("grid_light.png")), cell->middle());
    }
}

void ASignLayer::updateGirdState() {
    // Without events nothing was built, so button_ and the stars are still null and must not be
    // touched.
    if (!events_ || !model().isTabOn(kActiveItemType::SignIn)) return;
    const std::int64_t now = wallClock();
    // Both bounds belong to the event: at exactly sign_begin or sign_end the calendar is still
    // live.
    if (now < events_->sign_begin || now > events_->sign_end) {
        button_->makeDead(now < events_->sign_begin ? "未开始" : "已结束");
        // Stops the updates, so the caption stays as it is until setVisible(true) schedules them
        // again.
        unscheduleUpdate();
        return;
    }
    showPrizeIfDue();
    showDays();
}

void ASignLayer::showDays() {
    const int claimed = std::ssize(events_->sign_awardTimes);
    const bool nextIsOpen = isNextDayOpen();
    for (int i = 0; i < AtModel::kSignDays; ++i) {
        // After three claims, indexes 0 to 2 are yellow, and index 3 turns blue once the day has
        // changed.
        const bool open = i == claimed && nextIsOpen;
        days_[i].yellowStar->setVisible(i < claimed);
        days_[i].light->setVisible(i < claimed);
        days_[i].blueStar->setVisible(open);
        days_[i].label->setVisible(i < claimed || open);
        if (days_[i].label->isVisible()) days_[i].label->setString(open ? "可领取" : "已领取");
    }
    setButtonEnable(nextIsOpen);
}

void ASignLayer::showPrizeIfDue() {
    // While another tip is up allClaimed_ stays set, so the prize is tried again at the next
    // update.
    if (!allClaimed_ || events_->sign_isAward || ActiveTipLayer::isShowActiveTipLayer) return;
    allClaimed_ = false;
    // Marked before the tip is shown, so that later updates do not bring it up again.
    events_->sign_isAward = true;
    ActiveCenterLayer::addActiveCenterLayer(ActiveTipLayer::create(events_.get()));
}

bool ASignLayer::isNextDayOpen() const {
    const auto& claims = events_->sign_awardTimes;
    if (claims.size() >= AtModel::kSignDays) return false;
    // The first day is open at once. The test for empty must stand first, because back() needs an
    // element. After that the calendar day counts, not a span of 24 hours.
    return claims.empty() || ActiveCenterModel::getDifTime(wallClock(), claims.back()).dayChanged;
}

void ASignLayer::setButtonEnable(bool enabled) {
    if (enabled) {
        button_->makeLive("领取");
    } else {
        button_->makeDead("已领取");
    }
}

void ASignLayer::delayShow(std::int64_t claimTime) {
    // The limit keeps `day` inside the reward arrays; with all days claimed the call does nothing.
    if (!events_ || events_->sign_awardTimes.size() >= AtModel::kSignDays) return;
    // Taken before the new time is pushed, so it is the index of the day being paid. At 6 claims
    // `day` is 6, and 6 + 1 == 7 sets allClaimed_.
    const std::size_t day = events_->sign_awardTimes.size();
    const std::array reward{Reward{events_->sign_props[day], events_->sign_propsAmount[day]}};
    events_->sign_awardTimes.push_back(claimTime);
    allClaimed_ = day + 1 == AtModel::kSignDays;
    grantAndAnnounce(reward, "恭喜您获得" + describeRewards(reward));
    MainLayer::trackEvent("点击签到可领取按钮");
}
