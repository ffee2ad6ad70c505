/*
 * Describes each stored table as an ordered list of column names, each paired with a pointer into
 * one given record. The same list serves both directions: Column::value reads the member for a
 * write, and Column::assign puts a cell back into it. The tableOf overloads build these lists,
 * using numbered for arrays and joined to keep the groups in sequence. A Table owns no record
 * data, so it may be used only while the record it was built from is alive and in place.
 */
#include "events/model/Columns.h"

namespace {

using Columns = std::vector<Column>;

// The overloads of read are chosen by the member's pointer type when assign visits the variant. A
// new type in Column's variant needs one here as well.
void read(const SqlValue& cell, int* field) {
    *field = cell.asInt();
}
void read(const SqlValue& cell, std::int64_t* field) {
    *field = cell.asInt64();
}
void read(const SqlValue& cell, bool* field) {
    *field = cell.asBool();
}
void read(const SqlValue& cell, std::string* field) {
    *field = cell.asText();
}

/// One column for each of the items: "props1", "props2" and so on.
template <class Items, class Member = std::identity>
Columns numbered(std::string_view name, Items& items, Member member = {}) {
    // The number in a name comes from how many columns are already in the list, so the first item
    // gets 1. Items are taken by reference, because a pointer to a copy would dangle. With the
    // default member the item itself is the field, as for sign_props.
    Columns columns;
    for (auto& item : items)
        columns.push_back({fmt::format("{}{}", name, columns.size() + 1), &std::invoke(member, item)});
    return columns;
}

// The groups keep the order in which they are passed, and that order decides the column positions.
Columns joined(std::initializer_list<Columns> runs) {
    Columns columns;
    for (const Columns& run : runs) columns.insert(columns.end(), run.begin(), run.end());
    return columns;
}

}  // namespace

// The member is read at the time of the call, so a change made to the record after the Table was
// built is included.
SqlValue Column::value() const {
    return std::visit([](const auto* member) { return SqlValue(*member); }, field);
}

// Const covers the Column and not the record: the pointer stays the same while the member behind
// it is overwritten.
void Column::assign(const SqlValue& cell) const {
    std::visit([&](auto* member) { read(cell, member); }, field);
}

// Here target has no column. After a row is read, updateProgress has to derive it from number,
// stage and score before isReached means anything.
Table tableOf(ChallengeCellModel& challenge) {
    return {"CHALLENGE",
            {{"gameType", &challenge.gameType},
             {"propsType", &challenge.propsType},
             {"propsAmount", &challenge.propsAmount},
             {"progress", &challenge.progress},
             {"state", &challenge.state},
             {"stage", &challenge.stage},
             {"score", &challenge.score},
             {"number", &challenge.number},
             {"begin", &challenge.begin},
             {"end", &challenge.end},
             {"ispop", &challenge.ispop}}};
}

// Unlike a challenge's, the target of a welfare row is stored, since no other field could yield
// it.
Table tableOf(PayCellModel& row) {
    return {"PAY",
            {{"propstype", &row.propsType},
             {"propsamount", &row.propsAmount},
             {"progress", &row.progress},
             {"target", &row.target},
             {"state", &row.state},
             {"tip", &row.tip},
             {"ispop", &row.ispop},
             {"begin", &row.begin},
             {"end", &row.end}}};
}

// All the kinds come before all the amounts, not in pairs. Counting ID as position 0, props1 to
// props3 are 1 to 3, propsAmount1 to propsAmount3 are 4 to 6, and stars is 7.
Table tableOf(AgiftBagModel& pack) {
    return {"GIFTBAG", joined({
                           numbered("props", pack.rewards, &Reward::kind),
                           numbered("propsAmount", pack.rewards, &Reward::amount),
                           {{"stars", &pack.stars}, {"begin", &pack.begin}, {"end", &pack.end}},
                       })};
}

// With ID at position 0, title and tips are 1 and 2, the four kinds 3 to 6, the four amounts 7 to
// 10, and isAward is 11.
Table tableOf(RedPacketModel& packet) {
    return {"RedPacket", joined({
                             {{"title", &packet.title}, {"tips", &packet.tips}},
                             numbered("props", packet.rewards, &Reward::kind),
                             numbered("amount", packet.rewards, &Reward::amount),
                             {{"isAward", &packet.isAward},
                              {"awardtime", &packet.awardtime},
                              {"begin", &packet.begin},
                              {"end", &packet.end}},
                         })};
}

// The claim times come in as a separate array because the model keeps a vector that grows with
// each claim, while the table has a fixed seven columns. The caller converts between the two. The
// closing group of six, from o_invalidTime to sign_gtip, is what kLateActiveColumns counts, so the
// two must change together and the group must stay last.
Table tableOf(AtModel& events, AwardTimes& awardTimes) {
    return {"Active", joined({
                          numbered("o_props", events.o_rewards, &Reward::kind),
                          numbered("o_propsAmount", events.o_rewards, &Reward::amount),
                          {{"o_begin", &events.o_begin},
                           {"o_isAward", &events.o_isAward},
                           {"share_star", &events.share_star},
                           {"isShare", &events.isShare},
                           {"share_id", &events.share_id},
                           {"share_title", &events.share_title},
                           {"share_tip", &events.share_tip},
                           {"share_begin", &events.share_begin},
                           {"share_end", &events.share_end}},
                          numbered("sign_props", events.sign_props),
                          numbered("sign_propsAmount", events.sign_propsAmount),
                          numbered("sign_awardTimes", awardTimes),
                          {{"sign_title", &events.sign_title},
                           {"sign_tip", &events.sign_tip},
                           {"sign_begin", &events.sign_begin},
                           {"sign_end", &events.sign_end},
                           {"pay_tip", &events.pay_tip},
                           {"pay_begin", &events.pay_begin},
                           {"pay_end", &events.pay_end},
                           {"challenge_title", &events.challenge_title},
                           {"challenge_tip", &events.challenge_tip},
                           {"o_isPre", &events.o_isPre},
                           {"share_isPre", &events.share_isPre},
                           {"sign_isPre", &events.sign_isPre},
                           {"challenge_isPre", &events.challenge_isPre},
                           {"pay_isPre", &events.pay_isPre},
                           {"c_event_title", &events.c_event_title},
                           {"c_event1", &events.c_event1},
                           {"c_event2", &events.c_event2},
                           {"c_event3", &events.c_event3}},
                          {{"o_invalidTime", &events.o_invalidTime},
                           {"pay_gtitle", &events.pay_gtitle},
                           {"pay_gtip", &events.pay_gtip},
                           {"sign_ispop", &events.sign_ispop},
                           {"sign_isAward", &events.sign_isAward},
                           {"sign_gtip", &events.sign_gtip}},
                      })};
}
