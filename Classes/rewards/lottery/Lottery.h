#pragma once

#include "app/Prelude.h"
#include "classic/board/EventSubMode.h"
#include "rewards/level/ILevelListener.h"
#include "rewards/lottery/LotteryItem.h"

/// The table of timed events in "lottery.db": skins, free plays, gifts and goals, each with a window of time.
/// Only a download fills it, and this edition starts none. A row is active strictly inside its window.
class Lottery final : public ILevelListener {
public:
    using POP_TYPE = PopType;
    using Rows = std::vector<lotteryItem>;

    static Lottery* GetInstance();

    /// Set by every write. The hub clears it and looks at the skin again.
    bool changed = false;

    // ---- Reading (Lottery.cpp) ----

    /// The active rows that `level` reaches, highest first; for stages and markers, those of just that level.
    Rows db_query(POP_TYPE type, int level, std::int64_t now);
    Rows db_query(POP_TYPE type, std::int64_t now);
    /// The active rows up to `level` that are not marked as shown, highest first.
    Rows db_queryByType(POP_TYPE type, int level, std::int64_t now);
    /// `POP_TYPE::Level` stands for the active rows of the first four types.
    Rows getActiveData(POP_TYPE type, bool activeOnly);
    /// Active or not, in the table's order.
    Rows allRows(POP_TYPE type);
    /// 0 for none.
    int getSkin();
    int getValueGift();
    /// These two answer a record whose id is `kNoRow` when there is no such row with times left.
    lotteryItem getBonusGift(int value) { return getBonusOnly(value, POP_TYPE::BonusGift); }
    lotteryItem getBonusOnly(int value, POP_TYPE type);
    Rows getEndlessActiveData();
    void getEndlessActiveData(Rows& insertInto);
    bool lacksMarker();
    /// Nothing for the plain game, and for an event whose plays are not being counted.
    std::optional<int> freePlaysLeft(EventSubMode mode);

    // ---- Writing (Lottery.cpp) ----

    bool db_createTable();
    void db_alterTable();
    /// The table assigns the ids.
    bool db_insert(const lotteryItem& item);
    /// Stores downloaded records, and answers how many it wrote.
    std::size_t db_insert(const Rows& items);
    bool db_setComplete(const lotteryItem& item, int value);
    bool db_setComplete(POP_TYPE type, int value);
    /// Sets the level, or else the times, of the type's active rows.
    bool db_setCount(POP_TYPE type, int value, bool setsLevel);
    void useFreePlay(EventSubMode mode);
    bool db_setTimes(const lotteryItem& item, int value);
    bool reduceTimes(const lotteryItem& item) { return db_setTimes(item, item.times - 1); }
    bool db_removeByLevel(POP_TYPE type, int level);
    bool db_removeById(int id);
    bool db_clearTable();
    bool db_exec(std::string_view sql, const std::vector<SqlValue>& values = {});

    // ---- Reaching and completing rows (LotteryEvents.cpp) ----

    void addExp(unsigned /*exp*/) override {}
    void LevelUp(unsigned level, unsigned exp, bool initial) override;
    void passStage(int stage);
    /// Tells StarUnion whether that score has earned a reward, and which.
    void starunionRewardEvent(int level);
    /// Each of these two answers whether it queued a row.
    bool passEndlessConut(int count);
    bool passEndlessStage(int stage);

    /// Queues a row for a pop-up.
    void showPop(const lotteryItem& item);
    const Rows& popQueue() const { return popQueue_; }
    void completeItem(const lotteryItem& item);
    /// Completes the first queued row of the type.
    void completeItemByPop(POP_TYPE type);

    // ---- The download (LotteryDownload.cpp) ----

    /// Starts the download if the configuration wants it.
    void check();

private:
    Lottery();

    bool db_OpenDatabase();
    Rows select(std::string_view condition, const std::vector<SqlValue>& values);
    Rows selectActive(std::int64_t now, std::string_view condition, std::vector<SqlValue> values);
    int firstActiveLevel(POP_TYPE type, int fallback);
    void queueFirstIfNew(const Rows& rows);
    void download();
    void storeReply(const std::string& body);

    std::optional<Database> database_;
    Rows popQueue_;
};
