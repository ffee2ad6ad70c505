/*
 * Shows one red packet at a time and pays it in two steps. Updates choose `packet_` and set the
 * button and countdown from the device's clock. A tap checks the network's time and parks the
 * packet in `claimed_`; a short delay later `delayShow` marks it, grants the rewards and announces
 * them.
 */
#include "events/tabs/RedPacketLayer.h"

#include "classic/hub/MainLayer.h"
#include "events/Host.h"
#include "events/window/Claims.h"

namespace {

constexpr const char* kOpenCaption = "领取红包";
constexpr float kClaimDelay = 0.2F;

// Both ends count: a packet that runs from 100 to 200 is on offer at 100 and at 200, but not at
// 201.
bool isOnOffer(const RedPacketModel* packet) {
    const std::int64_t now = wallClock();
    return !packet->isAward && packet->begin <= now && now <= packet->end;
}

/// Null when the packet may be opened at that time.
const char* refusalAt(std::int64_t time, const RedPacketModel& packet) {
    // With a begin of 100, an award time of 150 and an end of 200, 99 is too soon for the event,
    // 120 too soon for the award, 150 to 200 pass and 201 is over.
    if (time > packet.end) return "活动结束";
    if (time < packet.begin) return "活动还未开始哦";
    return time < packet.awardtime ? "还未到领取时间哦！" : nullptr;
}

}  // namespace

bool RedPacketLayer::init() {
    if (model().redPackets.empty()) {
        addErrorLine();
    } else {
        addContent(*model().redPackets.front());
    }
    return true;
}

// Title and tips come from the first packet and stay; later changes of `packet_` reach only the
// countdown and the button.
void RedPacketLayer::addContent(const RedPacketModel& first) {
    const Vec2 center = size_.center();
    ground_->add(eventRays(), center + Vec2{0, 10});
    ground_->add(anchored(fitted(makeLabel(first.title, 19), size_.width - 20), anchor::kTop),
                 {center.x, size_.height - 15});
    Node* envelope = ground_->add(eventSprite("redpacket.png"), center);
    ground_->add(anchored(eventSprite("o_title_bg.png"), anchor::kTop), {center.x, size_.height - 63});
    countdown_ =
        envelope->add(hidden(make<WordLine>(9, Color{248, 237, 73}, kWhite)), {envelope->middle().x, 28});
    button_ = ground_->add(make<ClaimButton>(Size{85, 28}, kOpenCaption, 15),
                           {center.x, envelope->boundingBox().minY() + 55});

    Label* tips = makeParagraph(first.tips, 9, {envelope->width() + 46, 25}, HAlign::Left);
    tips->setColor({194, 237, 255});
    ground_->add(anchored(tips, anchor::kBottom), {center.x, 10});
}

RedPacketModel* RedPacketLayer::filter() {
    const auto& packets = model().redPackets;
    // The search stops one short of the end, so a failed search lands on the last packet and the
    // result can be dereferenced. Of three packets only two are tested.
    return packets.empty() ? nullptr : std::find_if(packets.begin(), packets.end() - 1, isOnOffer)->get();
}

void RedPacketLayer::updateLabelPos() {
    if (!button_ || model().redPackets.empty() || !model().isTabOn(kActiveItemType::RedPacket)) return;
    if (!packet_ || !isOnOffer(packet_)) packet_ = filter();

    const std::int64_t now = wallClock();
    countdown_->setVisible(isOnOffer(packet_) && now < packet_->awardtime);
    // Must come before the offer test, which also fails for a claimed packet and would caption it
    // as not begun.
    if (packet_->isAward) {
        button_->makeDead("已领取");
    } else if (!isOnOffer(packet_)) {
        button_->makeDead(now > packet_->end ? "活动已结束" : "活动未开始");
    } else if (now < packet_->awardtime) {
        button_->makeDead(kOpenCaption);
        countdown_->show(countdownPieces("倒计时领取：", packet_->awardtime - now));
    } else {
        button_->makeLive(kOpenCaption);
    }
}

void RedPacketLayer::onTap(const Touch& touch) {
    if (hits(button_, touch) && button_->isClaimable()) onItem();
}

void RedPacketLayer::onItem() {
    // A packet waiting in `claimed_` blocks further taps during the delay.
    if (claimed_ || packet_->isAward) return;
    const std::int64_t time = requireNetworkTime();
    if (time == 0) return;
    if (const char* refusal = refusalAt(time, *packet_)) {
        showHostToast(refusal);
        return;
    }
    // Kept apart from `packet_`, which an update may replace if the packet runs out during the
    // delay.
    claimed_ = packet_;
    scheduleOnce(&RedPacketLayer::delayShow, kClaimDelay);
}

void RedPacketLayer::delayShow() {
    const Ref<RedPacketModel> packet = std::exchange(claimed_, nullptr);
    MainLayer::trackEvent("点击红包领取按钮");
    packet->isAward = true;
    grantAndAnnounce(packet->rewards, "恭喜您获得了" + spliceStr(*packet));
}

// Leaves rewards with an amount of 0 out of the message: amounts of 2, 0 and 5 give two phrases.
std::string RedPacketLayer::spliceStr(const RedPacketModel& packet) {
    std::vector<Reward> rewards;
    std::ranges::remove_copy(packet.rewards, std::back_inserter(rewards), 0, &Reward::amount);
    return describeRewards(rewards, "，");
}
