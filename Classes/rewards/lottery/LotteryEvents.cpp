/*
 * Matches what the player reaches against the active rows and queues rows for pop-ups. For most
 * types `complete` goes from new to shown on queueing and to completed afterwards, while the two
 * endless types keep a count there. The queue holds copies, which keep the values they had when
 * queued.
 */
#include "rewards/lottery/Lottery.h"

#include "app/CappedSum.h"
#include "starunion/model/StarUnionManager.h"

namespace {

bool countsInComplete(const lotteryItem& item) {
    return item.type == PopType::EndlessCount || item.type == PopType::EndlessStage;
}

}  // namespace

/// Only the highest row counts: one that a higher row has passed over stays new for good.
void Lottery::LevelUp(unsigned level, unsigned /*exp*/, bool initial) {
    if (!initial) queueFirstIfNew(db_query(POP_TYPE::Level, static_cast<int>(level), wallClock()));
}

void Lottery::passStage(int stage) {
    queueFirstIfNew(db_query(POP_TYPE::Stage, stage, wallClock()));
}

void Lottery::starunionRewardEvent(int level) {
    const Rows rows = db_queryByType(POP_TYPE::StarUnion, level, wallClock());
    // Written on every call, so a later score that earns nothing new turns the flag off again.
    starUnion().isRewardPending = !rows.empty() && rows.front().complete == kRowNew;
    if (!starUnion().isRewardPending) return;
    starUnion().rewardAmount = rows.front().award;
    db_setComplete(rows.front(), kRowShown);
}

void Lottery::queueFirstIfNew(const Rows& rows) {
    if (!rows.empty() && rows.front().complete == kRowNew) showPop(rows.front());
}

bool Lottery::passEndlessConut(int count) {
    for (lotteryItem& item : db_query(POP_TYPE::EndlessCount, wallClock())) {
        if (item.level != count || item.times < 1) continue;
        // With `times` 3 and `complete` 0, two calls store 1 and 2, and the third stores 3 and
        // queues the row.
        countUp(item.complete);
        db_setComplete(item, item.complete);
        if (item.complete != item.times) continue;
        showPop(item);
        return true;
    }
    return false;
}

bool Lottery::passEndlessStage(int stage) {
    for (lotteryItem& item : db_query(POP_TYPE::EndlessStage, wallClock())) {
        // Here `complete` counts prizes queued but not yet taken. With `times` 2, a pass stores 1
        // and queues the row; completing that copy writes `times` 1 and `complete` 0.
        if (item.level != stage || item.times < 1 || item.complete >= item.times) continue;
        countUp(item.complete);
        db_setComplete(item, item.complete);
        showPop(item);
        return true;
    }
    return false;
}

void Lottery::showPop(const lotteryItem& item) {
    logInfo("showPop ==== item.type ============= {}", static_cast<int>(item.type));
    popQueue_.push_back(item);
    // The endless types have stored their count already, and the shown mark would overwrite it
    // with 1.
    if (!countsInComplete(item)) db_setComplete(item, kRowShown);
}

void Lottery::completeItem(const lotteryItem& item) {
    if (item.type == POP_TYPE::EndlessStage) {
        database_->transaction(
            [&] { return reduceTimes(item) && db_setComplete(item, cappedSum(item.complete, -1)); });
    } else {
        db_setComplete(item, item.type == POP_TYPE::EndlessCount ? kCountCompleted : kRowCompleted);
    }
}

void Lottery::completeItemByPop(POP_TYPE type) {
    const auto queued = std::ranges::find(popQueue_, type, &lotteryItem::type);
    if (queued == popQueue_.end()) return;
    completeItem(*queued);
    // Erased last, because `completeItem` works on a reference into the queue.
    popQueue_.erase(queued);
}
