/*
 * Keeps offers and awards in a database, caches part of what it reads, and draws awards by weight.
 * `reloadSolts` and `reloadAward` mark the cached lists as stale; a reader clears its mark as it
 * queries again, and `finishOnce` sets the first one after a use. Only the menu's offers are
 * cached, while other positions are queried on each call.
 */
#include "rewards/slots/Solts.h"

namespace {

constexpr std::string_view kFileName = "Solts.db";
const std::vector<std::string> kSchema{
    "CREATE TABLE IF NOT EXISTS SOLTS(ID INTEGER PRIMARY KEY autoincrement, TIMES INT NOT NULL, "
    "COMPLETE INT NOT NULL, POS INT NOT NULL, STARS INT NOT NULL, BEGIN INT NOT NULL, END INT NOT NULL, "
    "DOUBLE INT NOT NULL);",
    "CREATE TABLE IF NOT EXISTS AWARD(ID INTEGER PRIMARY KEY autoincrement, TYPE INT NOT NULL, "
    "NUMBER INT NOT NULL, WEIGHT INT NOT NULL);"};
// Takes three values in this order: the position, then the present time twice. Both ends are
// excluded, so a window from 100 to 200 runs from 101 to 199.
constexpr std::string_view kRunningAt = "POS = ? AND BEGIN < ? AND END > ?";

Solts::SoltsItem offerOf(const SqlRow& row) {
    // The columns are read by number from a `SELECT *`, so these indices must follow the order in
    // `kSchema`.
    return {.id = row[0].asInt(),
            .times = row[1].asInt(),
            .complete = row[2].asInt(),
            .pos = row[3].asInt(),
            .stars = row[4].asInt(),
            .begin = row[5].asInt64(),
            .end = row[6].asInt64(),
            .isDouble = row[7].asInt() != 0};
}

Solts::AwardItem awardOf(const SqlRow& row) {
    return {.id = row[0].asInt(), .type = row[1].asInt(), .number = row[2].asInt(), .weight = row[3].asInt()};
}

/// Even over [0, total): one draw of the game's randomness, or two for a total beyond its range.
std::int64_t drawBelow(std::int64_t total) {
    constexpr std::int64_t kRange = std::int64_t{1} << 31;
    // The total must be above zero, or the remainder would divide by zero. `getAward` sees to
    // that.
    if (total <= kRange) return lrand48() % total;
    // The two draws form one number below 2^62, which fits the type.
    return (lrand48() * kRange + lrand48()) % total;
}

}  // namespace

Solts* Solts::GetInstance() {
    static Solts store;
    return &store;
}

Solts::Solts() : db(files::writable(kFileName), kSchema) {
    db_createTable();
}

Solts::SoltsData Solts::getSoltData(int pos) {
    const Offers offers = db_querySoltsByStage(pos);
    if (offers.empty()) return {};
    const SoltsItem& offer = offers.front();
    // A position with an offer is valid even if the draw wins nothing. `SlotLayer` does not use
    // this award but draws anew for each spin.
    return {.valid = true,
            .isDouble = offer.isDouble,
            .stars = offer.stars,
            .complete = offer.complete,
            .award = getAward()};
}

/// Each award's chance is its share of the positive weights. A negative weight wins nothing, but counts
/// against the others: when the weights add up to nothing or less, nothing is won.
Solts::AwardItem Solts::getAward() {
    const Awards awards = db_queryAward();
    std::int64_t total = 0;
    std::int64_t positive = 0;
    for (const AwardItem& award : awards) {
        total += award.weight;
        positive += std::max(award.weight, 0);
    }
    // The positive sum is at least the total, so past this line `drawBelow` gets a number above
    // zero.
    if (total <= 0) return {};
    std::int64_t drawn = drawBelow(positive);
    for (const AwardItem& award : awards) {
        // Weights of 5, -2 and 3 give a positive sum of 8: draws 0 to 4 take the first award and 5
        // to 7 the third. The second subtracts nothing and so cannot be the one that falls below
        // zero.
        drawn -= std::max(award.weight, 0);
        if (drawn < 0) return award;
    }
    return {};
}

void Solts::finishOnce(int pos) {
    // A failed update leaves the rows as they were, so the cached list need not be read again.
    if (db_updateSolt(pos)) reloadSolts = true;
}

Solts::Offers Solts::db_querySoltsByStage(int pos) {
    if (pos != kMenuPosition) return readOffers(pos);
    if (std::exchange(reloadSolts, false)) soltList = readOffers(pos);
    return soltList;
}

Solts::Offers Solts::readOffers(int pos) {
    const std::string sql = fmt::format("SELECT * FROM SOLTS WHERE {} AND TIMES > COMPLETE;", kRunningAt);
    const std::int64_t now = wallClock();
    Offers offers;
    for (const SqlRow& row : db.query(sql, {pos, now, now})) offers.push_back(offerOf(row));
    return offers;
}

Solts::Awards Solts::db_queryAward() {
    if (std::exchange(reloadAward, false)) {
        // Without this a second reading would add the awards to the old ones.
        awardList.clear();
        for (const SqlRow& row : db.query("SELECT * FROM AWARD;")) awardList.push_back(awardOf(row));
    }
    return awardList;
}

bool Solts::db_createTable() {
    return db.createTables();
}

bool Solts::db_clearTable() {
    return db_exec("delete from SOLTS;") && db_exec("delete from AWARD;");
}

bool Solts::db_exec(std::string_view sql, const std::vector<SqlValue>& values) {
    return db.execute(sql, values);
}

bool Solts::db_insertSolt(int times, int pos, int stars, bool isDouble, std::int64_t begin,
                          std::int64_t end) {
    // The columns are named in another order than in the table, with DOUBLE before the times. The
    // values follow this list, and a new offer starts with no use taken.
    return db_exec("INSERT INTO SOLTS(TIMES,COMPLETE,POS,STARS,DOUBLE,BEGIN,END) values(?,0,?,?,?,?,?);",
                   {times, pos, stars, isDouble, begin, end});
}

bool Solts::db_insertAward(int type, int number, int weight) {
    return db_exec("INSERT INTO AWARD(TYPE,NUMBER,WEIGHT) values(?,?,?);", {type, number, weight});
}

std::size_t Solts::db_insert(const Offers& offers) {
    // The count is taken for its side effect, the insertion. A row that fails does not stop the
    // rest, so a count below the list's size tells the caller of a failure.
    return std::ranges::count_if(offers, [this](const SoltsItem& offer) {
        return db_insertSolt(offer.times, offer.pos, offer.stars, offer.isDouble, offer.begin, offer.end);
    });
}

std::size_t Solts::db_insert(const Awards& awards) {
    return std::ranges::count_if(awards, [this](const AwardItem& award) {
        return db_insertAward(award.type, award.number, award.weight);
    });
}

std::size_t Solts::db_insert(const SoltsAward& reply) {
    // A statement of its own, because the operands of `+` have no fixed order; the offers are thus
    // written before the awards.
    const std::size_t offers = db_insert(reply.offers);
    return offers + db_insert(reply.awards);
}

bool Solts::db_updateSolt(int pos) {
    const std::int64_t now = wallClock();
    return db_exec(fmt::format("UPDATE SOLTS SET COMPLETE = COMPLETE + 1 WHERE {};", kRunningAt),
                   {pos, now, now});
}

bool Solts::db_updateSolt(int pos, int complete) {
    const std::int64_t now = wallClock();
    return db_exec(fmt::format("UPDATE SOLTS SET COMPLETE = ? WHERE {};", kRunningAt),
                   {complete, pos, now, now});
}
