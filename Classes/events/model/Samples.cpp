/*
 * Builds a complete set of sample events in memory, with dates relative to the present, so that
 * each tab has something to show. The small builders stack up: running sets the period, goal adds
 * reward and progress, and challenge and welfareRow add the aim. ActiveCenterModel::test then
 * replaces the model's lists and atModel with the results and turns on all the switches. Nothing
 * here writes to the store itself.
 */
#include "classic/hub/PropType.h"
#include "events/model/ActiveCenterModel.h"

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

/// A record that has been on offer since yesterday.
template <class Record>
Record* running(std::int64_t secondsLeft = 6 * kDay) {
    // Both dates are set around the current time, so the record is within its period for any
    // positive secondsLeft.
    auto* record = make<Record>();
    record->begin = wallClock() - kDay;
    record->end = wallClock() + secondsLeft;
    return record;
}

AgiftBagModel* giftPack(std::array<Reward, 3> rewards, int stars, std::int64_t secondsLeft) {
    auto* pack = running<AgiftBagModel>(secondsLeft);
    pack->rewards = rewards;
    pack->stars = stars;
    return pack;
}

// The target is left at 0, which would count as reached, so each caller has to set it.
template <class Goal>
Goal* goal(Reward reward, int progress) {
    auto* record = running<Goal>();
    record->propsType = reward.kind;
    record->propsAmount = reward.amount;
    record->progress = progress;
    return record;
}

// A field left at 0 is not part of the aim.
struct Aim {
    int stage = 0;
    int score = 0;
    int number = 0;
};

ChallengeCellModel* challenge(int gameType, Aim aim, Reward reward, int progress) {
    auto* record = goal<ChallengeCellModel>(reward, progress);
    record->gameType = gameType;
    record->stage = aim.stage;
    record->score = aim.score;
    record->number = aim.number;
    // This has to follow the aim's fields, since the target is derived from them. Score 1500 with
    // number 2 gives a target of 2, so a progress of 1 means one game out of two; stage 12 without
    // a number gives a target of 12.
    record->updateProgress();
    return record;
}

PayCellModel* welfareRow(int target, Reward reward, std::string tip) {
    // All rows share a progress of 12, capped at their own target: targets 6, 12, 30 and 68 start
    // at 6, 12, 12 and 12, so the first two are reached.
    auto* row = goal<PayCellModel>(reward, std::min(target, 12));
    row->target = target;
    row->tip = std::move(tip);
    return row;
}

RedPacketModel* redPacket(std::int64_t secondsToWait) {
    auto* packet = running<RedPacketModel>();
    packet->title = "星光红包天天领";
    packet->tips = "倒计时结束后即可拆开红包，每个红包限领一次，过期不补哦。";
    packet->rewards = {{{kPropRewardStars, 8}, {kPropHammer, 1}, {kPropRocket, 1}}};
    // A wait of 0 makes the packet ready to open at once, while a longer one leaves time to count
    // down.
    packet->awardtime = wallClock() + secondsToWait;
    return packet;
}

void describeGifts(AtModel& events) {
    events.o_isPre = true;
    events.o_rewards = {{{kPropRewardStars, 20}, {kPropHammer, 2}, {kPropBrush, 1}, {kPropBomb, 1}}};
    // Unlike the other samples, this gift begins in the future, two hours from now.
    events.o_begin = wallClock() + 2 * kHour;
    events.o_invalidTime = wallClock() + 3 * kDay;

    events.share_isPre = true;
    events.share_star = 10;
    events.share_title = "把满天星光分享给好友";
    events.share_tip = "首次分享即可获得幸运星";

    events.sign_isPre = true;
    events.sign_title = "七日签到";
    events.sign_tip = "每天点亮一颗星，签满七天还有神秘大奖";
    events.sign_gtip = "七颗星都点亮啦！留下手机号即可参加抽奖";
    events.sign_props = {kPropRewardStars, kPropHammer, kPropShuffle,    kPropBrush,
                         kPropBomb,        kPropRocket, kPropRewardStars};
    events.sign_propsAmount = {5, 1, 1, 1, 1, 1, 20};
    // Two claims, the latest a day ago, leave the sign-in partly done with five days to go.
    events.sign_awardTimes = {wallClock() - 2 * kDay, wallClock() - kDay};
}

void describeGoals(AtModel& events) {
    events.pay_isPre = true;
    events.pay_gtitle = "星光福利";
    events.pay_gtip = "活动期间累积达到目标即可领取奖励";
    events.pay_tip = "每档奖励限领一次";

    events.challenge_isPre = true;
    events.challenge_title = "每日挑战";
    events.challenge_tip = "完成下面的挑战即可领取道具，挑战进度在每天零点重新开始。";
}

AtModel* singleEvents() {
    AtModel* events = AtModel::create();
    describeGifts(*events);
    describeGoals(*events);
    // Starting three days back puts both sample claims, made two days and one day ago, inside the
    // sign-in's period.
    events->share_begin = events->sign_begin = events->pay_begin = wallClock() - 3 * kDay;
    events->share_end = events->sign_end = events->pay_end = wallClock() + 6 * kDay;
    return events;
}

}  // namespace

void ActiveCenterModel::test() {
    giftPacks = {
        giftPack({{{kPropHammer, 2}, {kPropShuffle, 2}, {kPropBrush, 1}}}, 18, 2 * kDay + 4 * kHour),
        giftPack({{{kPropBomb, 5}, {kPropMagicCube, 5}, {kPropRocket, 5}}}, 68, kHour),
    };
    // The four cover different states: complete at 8000 of 8000, then 1 of 2, 7 of 12 and 0 of 3.
    challenges = {
        challenge(ChallengeCellModel::kClassic, {.score = 8000}, {kPropHammer, 1}, 8000),
        challenge(ChallengeCellModel::kStarUnion, {.score = 1500, .number = 2}, {kPropRewardStars, 6}, 1),
        challenge(ChallengeCellModel::kStageMode, {.stage = 12}, {kPropRocket, 2}, 7),
        challenge(ChallengeCellModel::kClassic, {.stage = 5, .number = 3}, {kPropBrush, 1}, 0),
    };
    welfareRows = {
        welfareRow(6, {kPropShuffle, 1}, "新手专享"),
        welfareRow(12, {kPropBomb, 2}, ""),
        welfareRow(30, {kPropRewardStars, 40}, "超值回馈"),
        welfareRow(68, {kPropMagicCube, 8}, "限量供应"),
    };
    // Row 0 becomes the claimed example. Row 1 stays claimable and asks for confirmation, and the
    // last two are still in progress.
    welfareRows[0]->state = GoalRecord::kClaimed;
    welfareRows[1]->ispop = true;
    redPackets = {redPacket(0), redPacket(5 * kHour)};
    atModel = singleEvents();
    // Every tab has content by now and the share and sign-in periods include the present, so
    // updateItemSwitch would leave all six on.
    switches.fill(true);
}
