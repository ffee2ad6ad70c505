#pragma once

#include "app/net/ReplyNumbers.h"
#include "app/storage/Json.h"
#include "events/model/Records.h"

/// The server's answer to "getSummerEvent": an array of events, each naming its kind in "event". Numbers come
/// as text, and times as "year-month-day-hour-minute".
class EventsReply {
public:
    /// Nothing if any part has the wrong shape, a malformed time or a number out of its range. Unknown kinds
    /// are skipped.
    static std::optional<EventsReply> parse(std::string_view body);

    /// Each list is absent unless the reply carried it.
    std::optional<Records<AgiftBagModel>> giftPacks;
    std::optional<Records<ChallengeCellModel>> challenges;
    std::optional<Records<PayCellModel>> welfareRows;
    std::optional<Records<RedPacketModel>> redPackets;
    Ref<AtModel> atModel = AtModel::create();

private:
    void parseEvent(const Json::Value& event);
    void giftParse(const Json::Value& event);
    void RedPacketParse(const Json::Value& event);
    void challengeParse(const Json::Value& event);
    void shareParse(const Json::Value& event);
    void payParse(const Json::Value& event);
    void signParse(const Json::Value& event);

    template <class Record, class Fill>
    void parseTasks(const Json::Value& event, std::optional<Records<Record>>& records, Fill fill);
    std::int64_t timeOf(const Json::Value& object, std::string_view key);
    int numberOf(const Json::Value& object, std::string_view key, ReplyRange range);
    Reward rewardOf(const Json::Value& object, std::size_t index);
    void readRewards(const Json::Value& object, std::span<Reward> rewards);
    void readPrize(const Json::Value& task, GoalRecord& goal);

    bool malformed_ = false;
    ReplyNumbers numbers_;
};
