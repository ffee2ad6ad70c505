/*
 * Stores timed-event rows in a local SQL table and answers which of them are active now. Reads end
 * in `select`, mostly by way of `selectActive`, which puts the time window ahead of the caller's
 * condition. Inserts, updates and deletes go through `db_exec`, which raises `changed` when a
 * statement succeeds. The level column changes its meaning with the type: it can be a level to
 * match, a skin, a gift value or the number of free plays left.
 */
#include "rewards/lottery/Lottery.h"

#include "app/CappedSum.h"
#include "rewards/level/PersonalProfile.h"

namespace {

constexpr std::string_view kFileName = "lottery.db";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS LOTTERY(ID INTEGER PRIMARY KEY autoincrement, TYPE INT NOT NULL, "
    "LEVEL INT NOT NULL, AWARD INT NOT NULL, BEGIN INT NOT NULL, END INT NOT NULL, COMPLETE INT NOT NULL, "
    "PROPS INT NOT NULL, TIMES INT NOT NULL);";
// Both placeholders take the current time, and both bounds are exclusive: a window from 100 to 200
// is active from 101 to 199.
constexpr std::string_view kActive = "BEGIN < ? AND END > ?";
constexpr int kUsualGiftValue = 10;
constexpr int kMarkerLevel = 6;

// The indices follow the column list in `select`, not the table's own order: PROPS is fourth there
// but last but one in the table. The two must change together.
lotteryItem itemOf(const SqlRow& row) {
    return {.id = row[0].asInt(),
            .type = static_cast<PopType>(row[1].asInt()),
            .level = row[2].asInt(),
            .props = row[3].asInt(),
            .award = storedCount(row[4].asInt64()),
            .begin = row[5].asInt64(),
            .end = row[6].asInt64(),
            .complete = row[7].asInt(),
            .times = storedCount(row[8].asInt64())};
}

PopType playsTypeOf(EventSubMode mode) {
    // Every mode but Hearts falls to the refill type, so callers must rule out the plain mode
    // first.
    return mode == EventSubMode::Hearts ? PopType::HeartsPlays : PopType::RefillPlays;
}

}  // namespace

Lottery* Lottery::GetInstance() {
    static Lottery table;
    return &table;
}

Lottery::Lottery() {
    // Registering notifies the listeners at once, so `LevelUp` first reaches this object before
    // the database is open.
    Singleton<PersonalProfile>::get()->AddListener(this);
    if (db_OpenDatabase()) db_createTable();
}

bool Lottery::db_OpenDatabase() {
    return database_.emplace(files::writable(kFileName), std::vector<std::string>{kCreateTable}).isOpen();
}

bool Lottery::db_createTable() {
    const bool created = database_->createTables([this] { db_alterTable(); });
    changed |= created;
    return created;
}

/// Older tables lack the last two columns.
void Lottery::db_alterTable() {
    // Each column has its own statement, so a table that lacks only one still gets it. The default
    // gives existing rows a value, which a NOT NULL column needs.
    changed |= database_->executeQuietly("ALTER TABLE LOTTERY ADD COLUMN PROPS INT NOT NULL DEFAULT 0;");
    changed |= database_->executeQuietly("ALTER TABLE LOTTERY ADD COLUMN TIMES INT NOT NULL DEFAULT 0;");
}

Lottery::Rows Lottery::select(std::string_view condition, const std::vector<SqlValue>& values) {
    // The condition becomes part of the SQL text, so it must come from the code; variable data
    // belongs in `values`. It stands last and may therefore end in an ORDER BY.
    const std::string sql = fmt::format(
        "SELECT ID, TYPE, LEVEL, PROPS, AWARD, BEGIN, END, COMPLETE, TIMES FROM LOTTERY WHERE {};",
        condition);
    Rows rows;
    for (const SqlRow& row : database_->query(sql, values)) rows.push_back(itemOf(row));
    return rows;
}

Lottery::Rows Lottery::selectActive(std::int64_t now, std::string_view condition,
                                    std::vector<SqlValue> values) {
    // The window's two placeholders come first in the text, so the time goes in front: {type,
    // level} becomes {now, now, type, level}.
    values.insert(values.begin(), 2, now);
    // AND binds tighter than OR, so a condition with a bare OR would let rows outside the window
    // through.
    return select(fmt::format("{} AND {}", kActive, condition), values);
}

Lottery::Rows Lottery::db_query(POP_TYPE type, int level, std::int64_t now) {
    // Stage and marker rows must match the level exactly. Other types accept rows up to it, the
    // highest first: for level 12, a row for 10 comes before one for 5.
    const bool exact = type == POP_TYPE::Stage || type == POP_TYPE::Marker;
    return selectActive(now, exact ? "TYPE = ? AND LEVEL = ?" : "TYPE = ? AND LEVEL <= ? ORDER BY LEVEL DESC",
                        {type, level});
}

Lottery::Rows Lottery::db_query(POP_TYPE type, std::int64_t now) {
    return selectActive(now, "TYPE = ?", {type});
}

Lottery::Rows Lottery::db_queryByType(POP_TYPE type, int level, std::int64_t now) {
    return selectActive(now, "TYPE = ? AND LEVEL <= ? AND COMPLETE != ? ORDER BY LEVEL DESC",
                        {type, level, kRowShown});
}

Lottery::Rows Lottery::getActiveData(POP_TYPE type, bool activeOnly) {
    if (type == POP_TYPE::Level) {
        // Takes in each type numbered below `HeartsPlays`, so the answer depends on the order of
        // the enumeration. `activeOnly` plays no part here.
        return selectActive(wallClock(), "TYPE < ? ORDER BY TYPE DESC", {POP_TYPE::HeartsPlays});
    }
    // Without `activeOnly`, past and future rows are included, the earliest start first.
    return activeOnly ? db_query(type, wallClock()) : select("TYPE = ? ORDER BY BEGIN ASC", {type});
}

Lottery::Rows Lottery::allRows(POP_TYPE type) {
    return select("TYPE = ?", {type});
}

int Lottery::firstActiveLevel(POP_TYPE type, int fallback) {
    const Rows rows = db_query(type, wallClock());
    return rows.empty() ? fallback : rows.front().level;
}

int Lottery::getSkin() {
    return firstActiveLevel(POP_TYPE::Skin, 0);
}

int Lottery::getValueGift() {
    return firstActiveLevel(POP_TYPE::ValueGift, kUsualGiftValue);
}

lotteryItem Lottery::getBonusOnly(int value, POP_TYPE type) {
    // Rows whose TIMES has come down to 0 are passed over; if none remains, the caller gets a
    // default item.
    const Rows rows = selectActive(wallClock(), "TYPE = ? AND LEVEL = ? AND TIMES > 0", {type, value});
    return rows.empty() ? lotteryItem{} : rows.front();
}

Lottery::Rows Lottery::getEndlessActiveData() {
    return selectActive(wallClock(), "TYPE IN (?, ?) ORDER BY TYPE DESC, ID",
                        {POP_TYPE::EndlessStage, POP_TYPE::EndlessCount});
}

void Lottery::getEndlessActiveData(Rows& insertInto) {
    const Rows rows = getEndlessActiveData();
    // Put at the front, so these rows come ahead of what the caller already has and keep their own
    // order.
    insertInto.insert(insertInto.begin(), rows.begin(), rows.end());
}

bool Lottery::lacksMarker() {
    return db_query(POP_TYPE::Marker, kMarkerLevel, wallClock()).empty();
}

// No value means that the mode has no free-play offer at the moment; 0 means that there is one but
// its plays are used up.
std::optional<int> Lottery::freePlaysLeft(EventSubMode mode) {
    if (mode == EventSubMode::Plain) return std::nullopt;
    const Rows rows = getActiveData(playsTypeOf(mode), true);
    return rows.empty() ? std::nullopt : std::optional(rows.front().level);
}

bool Lottery::db_exec(std::string_view sql, const std::vector<SqlValue>& values) {
    const bool written = database_->execute(sql, values);
    // Only ever adds to the flag, so a failed statement does not hide an earlier change.
    changed |= written;
    return written;
}

bool Lottery::db_insert(const lotteryItem& item) {
    return db_exec(
        "insert into LOTTERY(TYPE,LEVEL,AWARD,BEGIN,END,COMPLETE,PROPS,TIMES) values(?,?,?,?,?,?,?,?);",
        {item.type, item.level, item.award, item.begin, item.end, item.complete, item.props, item.times});
}

/// A free gift has no pop-up of its own, so it is stored as already shown.
std::size_t Lottery::db_insert(const Rows& items) {
    // The item is taken by value, so the caller's rows keep their state. The result counts the
    // rows written, which is less than the number given if some inserts fail.
    return std::ranges::count_if(items, [this](lotteryItem item) {
        item.complete = item.type == POP_TYPE::FreeGift || item.complete != kRowNew ? kRowShown : kRowNew;
        return db_insert(item);
    });
}

bool Lottery::db_setComplete(const lotteryItem& item, int value) {
    return db_exec("UPDATE LOTTERY SET COMPLETE = ? WHERE ID = ?;", {value, item.id});
}

bool Lottery::db_setComplete(POP_TYPE type, int value) {
    const std::int64_t now = wallClock();
    // Here the window stands at the end of the statement, so the time is bound last, unlike in
    // `selectActive`. Only rows active now are touched.
    return db_exec(fmt::format("UPDATE LOTTERY SET COMPLETE = ? WHERE TYPE = ? AND {};", kActive),
                   {value, type, now, now});
}

bool Lottery::db_setCount(POP_TYPE type, int value, bool setsLevel) {
    const std::int64_t now = wallClock();
    // A column name cannot be bound as a value, so it is picked from two fixed words and formatted
    // into the text.
    const char* column = setsLevel ? "LEVEL" : "TIMES";
    return db_exec(fmt::format("UPDATE LOTTERY SET {} = ? WHERE TYPE = ? AND {};", column, kActive),
                   {value, type, now, now});
}

void Lottery::useFreePlay(EventSubMode mode) {
    // A missing offer counts as 0, and nothing is written at 0, so the count never turns negative:
    // 3 becomes 2, and 1 becomes 0. The new count goes to all active rows of the type.
    if (const int left = freePlaysLeft(mode).value_or(0); left > 0)
        db_setCount(playsTypeOf(mode), left - 1, true);
}

bool Lottery::db_setTimes(const lotteryItem& item, int value) {
    return db_exec("UPDATE LOTTERY SET TIMES = ? WHERE ID = ?;", {value, item.id});
}

bool Lottery::db_removeByLevel(POP_TYPE type, int level) {
    return db_exec("delete from LOTTERY WHERE TYPE = ? AND LEVEL = ?;", {type, level});
}

bool Lottery::db_removeById(int id) {
    return db_exec("delete from LOTTERY WHERE ID = ?;", {id});
}

bool Lottery::db_clearTable() {
    // Removes the rows but keeps the table, so new ones can be inserted right away.
    return db_exec("delete from LOTTERY;");
}
