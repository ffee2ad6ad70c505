#pragma once

#include "app/Prelude.h"

/// The records of the events centre. Times are seconds of the wall clock, and prop kinds are those of
/// `ActiveCenterModel::provideRewards`.

struct Reward {
    int kind = 0;
    int amount = 0;
};

/// One row of the store, with the time in which it is on offer.
struct EventRecord : Object {
    int ID = 0;
    std::int64_t begin = 0;
    std::int64_t end = 0;
};

/// A pack of props that is sold for lucky stars, as often as the player likes.
struct AgiftBagModel : EventRecord {
    std::array<Reward, 3> rewards;
    /// The price.
    int stars = 0;
    /// Not stored: the tab names its packs.
    std::string name;
};

/// A reward for bringing `progress` up to `target`.
struct GoalRecord : EventRecord {
    static constexpr int kOpen = 0;
    static constexpr int kClaimed = 1;

    bool isReached() const { return progress >= target; }
    bool isClaimed() const { return state >= kClaimed; }
    bool isClaimable() const { return isReached() && !isClaimed(); }
    Reward reward() const { return {propsType, propsAmount}; }

    int propsType = 0;
    int propsAmount = 0;
    std::int64_t progress = 0;
    std::int64_t target = 0;
    int state = kOpen;
    /// The claim asks for a confirmation before it pays.
    bool ispop = false;
};

/// A daily challenge: reach a `stage` or a `score`, once or a `number` of times.
struct ChallengeCellModel : GoalRecord {
    /// Values of `gameType`; any other means the classic mode too.
    static constexpr int kClassic = 1;
    static constexpr int kStarUnion = 2;
    static constexpr int kStageMode = 3;

    /// Works out `target`, which is not stored.
    void updateProgress();
    /// Counts one finished game.
    void updateStageWithScore(int stageReached, std::int64_t scoreReached);

    int gameType = 0;
    int stage = 0;
    std::int64_t score = 0;
    int number = 0;
};

/// A row of the welfare tab.
struct PayCellModel : GoalRecord {
    void updateProgress(std::int64_t value) { progress = std::min(target, value); }

    std::string tip;
};

/// A gift that is shown from `begin` and can be opened once, from `awardtime`.
struct RedPacketModel : EventRecord {
    std::string title;
    std::string tips;
    std::array<Reward, 4> rewards;
    bool isAward = false;
    std::int64_t awardtime = 0;
};

/// The events of which there is only one at a time. Each `isPre` says that its event is present.
struct AtModel : Object {
    static constexpr int kSignDays = 7;

    static AtModel* create() { return make<AtModel>(); }

    bool hasTabEvent() const { return share_isPre || sign_isPre || pay_isPre || challenge_isPre; }

    int ID = 0;

    // The returning player's gift
    bool o_isPre = false;
    std::array<Reward, 4> o_rewards;
    std::int64_t o_begin = 0;
    std::int64_t o_invalidTime = 0;
    bool o_isAward = false;

    // Sharing
    bool share_isPre = false;
    int share_star = 0;
    /// The stars for sharing have been paid.
    bool isShare = false;
    int share_id = 0;
    std::string share_title;
    std::string share_tip;
    std::int64_t share_begin = 0;
    std::int64_t share_end = 0;

    // The seven-day sign-in
    bool sign_isPre = false;
    std::array<int, kSignDays> sign_props{};
    std::array<int, kSignDays> sign_propsAmount{1, 1, 1, 1, 1, 1, 1};
    /// When each day so far was claimed.
    std::vector<std::int64_t> sign_awardTimes;
    std::string sign_title;
    std::string sign_tip;
    /// The words of the prize for all seven days, and whether they have been shown.
    std::string sign_gtip;
    bool sign_isAward = false;
    int sign_ispop = 0;
    std::int64_t sign_begin = 0;
    std::int64_t sign_end = 0;

    // The welfare tab's heading
    bool pay_isPre = false;
    std::string pay_gtitle;
    std::string pay_gtip;
    std::string pay_tip;
    std::int64_t pay_begin = 0;
    std::int64_t pay_end = 0;

    // The challenge tab's heading
    bool challenge_isPre = false;
    std::string challenge_title;
    std::string challenge_tip;
    std::string c_event_title;
    std::string c_event1;
    std::string c_event2;
    std::string c_event3;

    // Not stored: a pop-up has paid one of the list's rows, so the list must be drawn again.
    bool isPayReload = false;
    bool isChallengeReload = false;
};

template <class Record>
using Records = std::vector<Ref<Record>>;
