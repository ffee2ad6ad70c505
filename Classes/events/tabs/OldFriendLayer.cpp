/*
 * Shows the returning player's gift on a tray, with a button that counts down, turns live and
 * finally goes dead. Updates move the button through these states by the device's clock. A tap
 * only fetches the network time and raises `claimUnderWay_`; `delayShow` lowers it again and does
 * the paying.
 */
#include "events/tabs/OldFriendLayer.h"

#include "classic/hub/MainLayer.h"
#include "events/Host.h"
#include "events/window/Claims.h"

namespace {

// Shows the two or three largest units that matter: 93784 seconds give 01:02:03 as days, hours and
// minutes, 7384 give 02:03:04 as hours, minutes and seconds, and 184 give 03:04.
std::string countdownText(std::int64_t secondsLeft) {
    const ActiveTime left = ActiveTime::split(secondsLeft);
    if (left.days > 0) return fmt::format("倒计时{:02}:{:02}:{:02}", left.days, left.hours, left.minutes);
    if (left.hours > 0) return fmt::format("倒计时{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
    return fmt::format("倒计时{:02}:{:02}", left.minutes, left.seconds);
}

}  // namespace

bool OldFriendLayer::init() {
    if (events_) {
        addContent();
    } else {
        addErrorLine();
    }
    return true;
}

void OldFriendLayer::addContent() {
    const Vec2 center = size_.center();
    ground_->add(anchored(eventSprite("o_title_bg.png"), anchor::kTop), {center.x, size_.height - 13});
    ground_->add(eventRays(), center + Vec2{0, 10});
    ground_->add(anchored(eventSprite("o_title.png"), anchor::kTop), {center.x, size_.height - 21});
    ground_->add(eventMascot(0.8F), center + Vec2{0, 20});
    addGifts();
    button_ = ground_->add(make<ClaimButton>(Size{130, 30}, "倒计时：11111", 16), {center.x, 40});
}

void OldFriendLayer::addGifts() {
    Node* tray = ground_->add(anchored(eventSlice("o_props_bg.png", 20, {194, 75}), anchor::kTop),
                              size_.center() - Vec2{0, 10});
    if (!events_->o_isPre) return;
    int place = -1;
    for (const Reward& gift : events_->o_rewards) {
        Node* tile = anchored(propTile(gift), {1, 0.55});
        // The anchor is a tile's right edge, so four tiles sit evenly about the middle. With tiles
        // 40 wide the right edges fall at -44.5, -1.5, 41.5 and 84.5, which leaves gaps of 3.
        tray->add(tile, tray->middle() + Vec2{(tile->width() + 3) * place++ - 1.5, 0});
    }
}

void OldFriendLayer::updateLabelPos() {
    if (!events_ || !model().isTabOn(kActiveItemType::RedPacket)) return;
    const std::int64_t now = wallClock();
    if (events_->o_isAward || now > events_->o_invalidTime) {
        button_->makeDead(events_->o_isAward ? "已领取" : "活动已结束");
        unscheduleUpdate();
    } else if (now >= events_->o_begin) {
        button_->makeLive("可领取");
    } else {
        button_->setCaption(countdownText(events_->o_begin - now));
    }
}

void OldFriendLayer::onTap(const Touch& touch) {
    if (hits(button_, touch) && button_->isClaimable()) onItem();
}

void OldFriendLayer::onItem() {
    if (claimUnderWay_) return;
    logInfo("OldFriendLayer onItem");
    // A time of zero leaves the flag down, so the player can tap again.
    claimUnderWay_ = requireNetworkTime() != 0;
}

void OldFriendLayer::delayShow() {
    claimUnderWay_ = false;
    // Sets the mark and reads its old value in one step, so a second call returns before it pays.
    if (!events_ || std::exchange(events_->o_isAward, true)) return;
    MainLayer::trackEvent("点击红包内领取红包按钮");
    grantAndAnnounce(events_->o_rewards, congratulateOn(events_->o_rewards));
}
