/*
 * Turns the text of a server reply into records and event settings, and accepts it whole or not at
 * all. parse hands the events one by one to the parser of their kind, which fills the reply's own
 * lists and atModel. Faults do not stop the reading: a bad time or shape sets malformed_, numbers_
 * keeps watch over the ranges, and parse looks at both after the last event. A caller therefore
 * gets no half-read reply.
 */
#include "events/server/EventsReply.h"

#include "app/Utils.h"
#include "app/text/Strings.h"

namespace {

// A member that is not a JSON string, a bare number included, reads as empty text.
std::string textOf(const Json::Value& object, std::string_view key) {
    const Json::Value& member = jsonMember(object, key);
    return member.isString() ? member.asString() : "";
}

// Has no range check, unlike numberOf, so it serves for kinds, flags and the image id, not for
// amounts or prices.
int convertStr(const Json::Value& object, std::string_view key) {
    return getIntValue(textOf(object, key));
}

}  // namespace

int EventsReply::numberOf(const Json::Value& object, std::string_view key, ReplyRange range) {
    return numbers_.read(textOf(object, key), range);
}

/// "props1" with "amount1", and so on.
Reward EventsReply::rewardOf(const Json::Value& object, std::size_t index) {
    // The index counts from zero and the keys from one: index 2 reads "props3" and "amount3".
    return {convertStr(object, fmt::format("props{}", index + 1)),
            numberOf(object, fmt::format("amount{}", index + 1), reply_range::kAmount)};
}

// The length of the span decides how many numbered pairs are read.
void EventsReply::readRewards(const Json::Value& object, std::span<Reward> rewards) {
    for (std::size_t i = 0; i < rewards.size(); ++i) rewards[i] = rewardOf(object, i);
}

void EventsReply::readPrize(const Json::Value& task, GoalRecord& goal) {
    goal.propsType = convertStr(task, "propstype");
    goal.propsAmount = numberOf(task, "propsamount", reply_range::kAmount);
    goal.ispop = convertStr(task, "ispop") != 0;
}

std::optional<EventsReply> EventsReply::parse(std::string_view body) {
    const Json::Value events = parseJson(body);
    if (!events.isArray()) return std::nullopt;
    EventsReply reply;
    for (const Json::Value& event : events) reply.parseEvent(event);
    // Must come after the loop, since any event may have added a fault. One bad value drops the
    // good events too.
    if (reply.malformed_ || !reply.numbers_.allInRange()) return std::nullopt;
    return reply;
}

void EventsReply::parseEvent(const Json::Value& event) {
    // The |= keeps a fault found in an earlier event; a plain assignment would let the next good
    // event erase it.
    malformed_ |= !event.isObject();
    const std::string kind = textOf(event, "event");
    if (kind == "GiftPackage") giftParse(event);
    if (kind == "RedPacket") RedPacketParse(event);
    if (kind == "Challenge") challengeParse(event);
    if (kind == "PunchIn") signParse(event);
    if (kind == "Welfare") payParse(event);
    if (kind == "Share") shareParse(event);
}

std::int64_t EventsReply::timeOf(const Json::Value& object, std::string_view key) {
    const std::int64_t time = Utils::str2time(textOf(object, key));
    // A time of 0 is str2time's sign of failure here, so it condemns the reply instead of passing
    // as a date.
    malformed_ |= time == 0;
    return time;
}

// Reads what the kinds of task have in common, begin and end, and leaves the rest to `fill`, which
// runs once for each task after both times are set.
template <class Record, class Fill>
void EventsReply::parseTasks(const Json::Value& event, std::optional<Records<Record>>& records, Fill fill) {
    const Json::Value& tasks = jsonMember(event, "task");
    if (!tasks.isArray()) return;
    // An empty "task" array gives a list that is present but empty, while a missing one leaves it
    // absent. A second event of the same kind starts the list afresh.
    records.emplace();
    for (const Json::Value& task : tasks) {
        Record* record = records->emplace_back(make<Record>());
        record->begin = timeOf(task, "begin");
        record->end = timeOf(task, "end");
        fill(task, *record);
    }
}

void EventsReply::giftParse(const Json::Value& event) {
    parseTasks(event, giftPacks, [this](const Json::Value& task, AgiftBagModel& pack) {
        readRewards(task, pack.rewards);
        pack.stars = numberOf(task, "stars", reply_range::kPrice);
    });
}

void EventsReply::RedPacketParse(const Json::Value& event) {
    parseTasks(event, redPackets, [&](const Json::Value& task, RedPacketModel& packet) {
        // Title and tips belong to the event, not the task, so each packet gets its own copy of
        // the same texts.
        packet.title = textOf(event, "title");
        packet.tips = textOf(event, "tips");
        readRewards(task, packet.rewards);
        packet.awardtime = timeOf(task, "awardtime");
    });
}

void EventsReply::challengeParse(const Json::Value& event) {
    // Set before the tasks are looked at, so an event without a task list still counts as present.
    atModel->challenge_isPre = true;
    atModel->challenge_title = textOf(event, "title");
    atModel->challenge_tip = textOf(event, "tips");
    atModel->c_event_title = textOf(event, "eventtitle");
    atModel->c_event1 = textOf(event, "eventtips1");
    atModel->c_event2 = textOf(event, "eventtips2");
    atModel->c_event3 = textOf(event, "eventtips3");
    parseTasks(event, challenges, [this](const Json::Value& task, ChallengeCellModel& challenge) {
        readPrize(task, challenge);
        challenge.gameType = convertStr(task, "gametype");
        challenge.stage = numberOf(task, "stage", reply_range::kCount);
        challenge.score = numberOf(task, "score", reply_range::kScore);
        challenge.number = numberOf(task, "number", reply_range::kCount);
        // Comes last, when the goal's game type, stage, score and number have all been read.
        challenge.updateProgress();
    });
}

void EventsReply::shareParse(const Json::Value& event) {
    atModel->share_isPre = true;
    atModel->share_star = numberOf(event, "star", reply_range::kAmount);
    atModel->share_id = convertStr(event, "image");
    atModel->share_title = textOf(event, "title");
    atModel->share_tip = textOf(event, "tips");
    atModel->share_begin = timeOf(event, "begin");
    atModel->share_end = timeOf(event, "end");
}

void EventsReply::payParse(const Json::Value& event) {
    atModel->pay_isPre = true;
    // The keys and the fields cross over: "gtips" fills pay_tip, the line under the list, and
    // "toptips" fills pay_gtip, the subtitle of the heading.
    atModel->pay_tip = textOf(event, "gtips");
    atModel->pay_gtip = textOf(event, "toptips");
    atModel->pay_gtitle = textOf(event, "gtitle");
    atModel->pay_begin = timeOf(event, "gbegin");
    atModel->pay_end = timeOf(event, "gend");
    parseTasks(event, welfareRows, [this](const Json::Value& task, PayCellModel& row) {
        readPrize(task, row);
        row.tip = textOf(task, "tips");
        row.target = numberOf(task, "target", reply_range::kCount);
    });
}

void EventsReply::signParse(const Json::Value& event) {
    atModel->sign_isPre = true;
    // The sign-in rewards stand on the event itself, not in tasks: day 0 takes "props1" and
    // "amount1", day 6 takes "props7" and "amount7".
    for (int day = 0; day < AtModel::kSignDays; ++day) {
        const Reward reward = rewardOf(event, day);
        atModel->sign_props[day] = reward.kind;
        atModel->sign_propsAmount[day] = reward.amount;
    }
    atModel->sign_title = textOf(event, "title");
    atModel->sign_tip = textOf(event, "tips");
    atModel->sign_gtip = textOf(event, "gtips");
    atModel->sign_ispop = convertStr(event, "ispop");
    atModel->sign_begin = timeOf(event, "begin");
    atModel->sign_end = timeOf(event, "end");
}
