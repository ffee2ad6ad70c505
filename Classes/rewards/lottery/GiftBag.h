#pragma once

#include "app/Prelude.h"
#include "rewards/lottery/LotteryItem.h"

/// The free gift: once in the window of each gift row of the timed-event table, the player may take that
/// row's lucky stars. Unlike the table's own, these windows include their first second.
class GiftBag {
public:
    /// Where the rows were last read from.
    enum class GiftBagStates { Unread, Downloaded, Local };

    static GiftBag* getInstance();
    static void purgeInstance() { instance_.reset(); }

    void readLocalData();
    void readNetworkData();
    void writeLocalData() const;
    void setGiftbagGetDataState(GiftBagStates state) { dataState = state; }

    bool isFreeBagShowGiftBag() const { return currentRow() != nullptr; }
    /// The gift of the window that is open now, or 0.
    int getAddLuckyStarNum() const;
    /// Pays the gift, unless it has been taken in this window.
    void getLuckyStarByFreeBag();

    /// Runs `timer` round and round in two seconds, for a Chinese interface only.
    void update(float seconds);

    bool isOpen = true;
    bool isShown = false;
    bool isTaken = false;
    GiftBagStates dataState = GiftBagStates::Unread;
    float timer = 0;

private:
    void readDataByDbSql();
    const lotteryItem* currentRow() const;
    std::int64_t currentWindowEnd() const;
    void startAfresh(bool windowHasChanged);

    static inline std::unique_ptr<GiftBag> instance_;
    /// The end of the window whose gift was taken.
    std::int64_t endTime_ = 0;
    std::vector<lotteryItem> rows_;
};
