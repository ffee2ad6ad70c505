#pragma once

#include "events/model/ActiveTime.h"
#include "events/model/Records.h"

/// The tabs of the events centre.
enum class kActiveItemType { GiftPack = 1, RedPacket, Challenge, Share, Welfare, SignIn };

/// The path of a picture of the events centre.
std::string activeImage(std::string_view name);

/// What the events centre shows, and the one entry through which the game grants a reward.
/// Every tab starts switched off, and this edition never switches one on.
class ActiveCenterModel : public Object {
public:
    // ---- Rewards and dates (Rewards.cpp, Calendar.cpp) ----

    /// A reward's kind is a `PROPTYPE` or this. Whatever is not a prop is paid in lucky stars.
    static constexpr int kConstellationCard = 100;

    /// Grants and saves a reward.
    static void provideRewards(int kind, int amount);
    static const char* translateProps(int kind);
    static TexturePtr getImageCarrier(int kind);

    /// From `earlier` (0: now) to `later`, or not `valid` unless that is forwards. `days` is the difference
    /// of the two local dates, and the smaller units that of the two times of day.
    static ActiveTime getDifTime(std::int64_t later, std::int64_t earlier);
    /// The local month (from 1), day of the month and time of day.
    static ActiveTime convertTime(std::int64_t time);

    // ---- The events (ActiveCenterModel.cpp) ----

    static constexpr int kTabCount = 6;

    /// Some tab is on. Claims are written back only while this is set.
    static inline bool isShow = false;
    /// This run's events are settled: a reply came, or the stored ones are current.
    static inline bool isRequest = false;
    /// Set by the hub for a Chinese interface.
    static inline bool isShare = false;
    /// Asks `updateIsShowTipLayer` to settle a welfare row that has been reached.
    static inline bool isPayTipShow = false;
    /// The challenges are reset for a new day, but the store could not be told.
    static inline bool isResetChanllenge = false;

    /// The version of the stored events and the time of the challenges' last reset, each with the flag that
    /// asks for it to be saved.
    static inline int ver = -1;
    static inline bool isSave = false;
    static inline std::int64_t oldChallengeTime = 0;
    static inline bool isSaveTime = false;

    /// The first call opens and loads the store.
    static ActiveCenterModel* getInstance();
    /// Does what `isSave` and `isSaveTime` ask. The hub calls it every frame.
    static void saveChanges();
    /// Logs the packets in the order they begin. The model keeps them in the order of the store.
    static void bubble_sort(Records<RedPacketModel> packets);

    bool init() override;

    bool isTabOn(kActiveItemType tab) const { return switches[indexOf(tab)]; }
    bool isAnyTabOn() const { return std::ranges::count(switches, true) > 0; }
    /// Switches off every tab that has nothing to show, and says whether any is left.
    bool updateItemSwitch();

    /// Counts a finished game towards the mode's challenges; answers the last one that now stands complete.
    ChallengeCellModel* updateChallengeProgress(int gameType, std::int64_t score, int stage,
                                                bool asFirstStage);

    /// Fills the model with samples and switches every tab on (Samples.cpp).
    void test();

    /// Indexed by the tab's number less one.
    std::array<bool, kTabCount> switches{};
    Records<AgiftBagModel> giftPacks;
    Records<ChallengeCellModel> challenges;
    Records<PayCellModel> welfareRows;
    Records<RedPacketModel> redPackets;
    /// Null when there is none of its events.
    Ref<AtModel> atModel;

private:
    static int indexOf(kActiveItemType tab) { return static_cast<int>(tab) - 1; }

    bool hasContent(kActiveItemType tab) const;
    void updateIsShowTipLayer();
};
