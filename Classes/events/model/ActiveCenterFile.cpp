/*
 * Keeps the event records in an SQLite file and moves them between it and the shared model. `init`
 * opens the store, resets the challenges if the day has changed, and loads the records. A server's
 * reply goes the other way: the model's new records are written in the background and then read
 * back on the game thread, which gives them their row ids. Progress is later saved under those
 * ids, so a record must have been read from the store before its updates can find their row.
 */
#include "events/model/ActiveCenterFile.h"

#include <fmt/format.h>

#include "app/Singleton.h"
#include "events/model/ActiveCenterModel.h"
#include "events/model/Columns.h"

namespace {

using Statements = std::vector<SqlStatement>;

ActiveCenterModel& model() {
    return *ActiveCenterModel::getInstance();
}

std::string db_createTable(const Table& table) {
    // The id is not among a table's columns, so each query and insert here has to allow for it
    // separately.
    std::string sql =
        fmt::format("CREATE TABLE IF NOT EXISTS {}(ID INTEGER PRIMARY KEY autoincrement", table.name);
    for (const Column& column : table.columns)
        sql += fmt::format(", \"{}\" {} NOT NULL", column.name, column.type());
    return sql + ")";
}

/// Fails, harmlessly, when the column is there already.
void db_alterTable(Database& database, std::string_view table, const Column& column) {
    // SQLite accepts a new NOT NULL column only with a default that is not null, because existing
    // rows need a value: 0 for numbers, an empty text for the rest.
    database.executeQuietly(fmt::format("ALTER TABLE {} ADD COLUMN {} {} NOT NULL DEFAULT {};", table,
                                        column.name, column.type(), column.type() == "INT" ? "0" : "''"));
}

/// The name and columns of a kind of record.
template <class Record>
Table layoutOf() {
    return tableOf(*make<Record>());
}

/// The store's tables as this version makes them.
std::vector<std::string> schema() {
    // The columns of `Active` include award times kept outside the record, so an array is needed
    // even when only the layout matters.
    AwardTimes awardTimes{};
    const Table active = tableOf(*AtModel::create(), awardTimes);
    std::vector<std::string> schema;
    for (const Table& table : {layoutOf<ChallengeCellModel>(), layoutOf<PayCellModel>(),
                               layoutOf<AgiftBagModel>(), active, layoutOf<RedPacketModel>()}) {
        schema.push_back(db_createTable(table));
    }
    return schema;
}

void fill(const Table& table, const SqlRow& row) {
    // Column 0 of a row is the id, hence the shift by one. Values are matched by position, so the
    // table's columns must stand in the same order as in the layout.
    for (std::size_t i = 0; i < table.columns.size(); ++i) table.columns[i].assign(row[i + 1]);
}

/// The records that are running now and meet the further `condition`.
template <class Record>
Records<Record> db_query(Database& database, std::string_view condition = "1") {
    // Both bounds are strict: a record that begins or ends at this very moment is left out. The
    // default condition "1" is true for every row.
    const std::string sql = fmt::format(R"(SELECT * FROM {} WHERE "begin" < ?1 AND "end" > ?1 AND {})",
                                        layoutOf<Record>().name, condition);
    Records<Record> records;
    for (const SqlRow& row : database.query(sql, {wallClock()})) {
        Record* record = records.emplace_back(make<Record>());
        record->ID = row[0].asInt();
        fill(tableOf(*record), row);
    }
    return records;
}

SqlStatement db_clearTable(std::string_view table) {
    return {fmt::format("delete from {}", table)};
}

// Names, values and marks keep one order, so columns a and b give `("a","b") values(?,?)`. The id
// is left out, and SQLite assigns a new one.
SqlStatement db_insert(const Table& table) {
    std::vector<std::string> names;
    std::vector<SqlValue> values;
    for (const Column& column : table.columns) {
        names.push_back(fmt::format("\"{}\"", column.name));
        values.push_back(column.value());
    }
    const std::vector<char> marks(names.size(), '?');
    return {fmt::format("insert into {}({}) values({})", table.name, fmt::join(names, ","),
                        fmt::join(marks, ",")),
            std::move(values)};
}

template <class Record>
void replaceTable(Statements& writes, const Records<Record>& records) {
    // Clearing comes first, so an empty list leaves an empty table.
    writes.push_back(db_clearTable(layoutOf<Record>().name));
    for (Record* record : records) writes.push_back(db_insert(tableOf(*record)));
}

void db_active_Insert(Statements& writes, AtModel& events) {
    AwardTimes awardTimes{};
    // The times fill a fixed number of columns: a shorter list is padded with zeros and a longer
    // one is cut. Times 3 and 7 are stored as 3, 7, 0 and so on; `db_active_query` drops the zeros
    // again.
    std::copy_n(events.sign_awardTimes.begin(), std::min(events.sign_awardTimes.size(), awardTimes.size()),
                awardTimes.begin());
    const Table table = tableOf(events, awardTimes);
    writes.push_back(db_clearTable(table.name));
    writes.push_back(db_insert(table));
}

template <class Goal>
void db_updateTable(Statements& writes, const Records<Goal>& goals) {
    const std::string sql =
        fmt::format("UPDATE {} SET progress=?, state=? WHERE ID=?;", layoutOf<Goal>().name);
    // A goal whose id is not in the table changes nothing.
    for (const Goal* goal : goals) writes.push_back({sql, {goal->progress, goal->state, goal->ID}});
}

void stampChallengeReset() {
    ActiveCenterModel::oldChallengeTime = wallClock();
    ActiveCenterModel::isSaveTime = true;
    ActiveCenterModel::saveChanges();
}

}  // namespace

ActiveCenterFile* ActiveCenterFile::getInstance() {
    return Singleton<ActiveCenterFile>::get();
}

void ActiveCenterFile::saveData() {
    // While the events are not shown, nothing is written and the store keeps its rows.
    if (!ActiveCenterModel::isShow) return;
    Statements writes;
    db_updateTable(writes, model().challenges);
    db_updateTable(writes, model().welfareRows);
    for (const RedPacketModel* packet : model().redPackets) {
        writes.push_back({"UPDATE RedPacket SET isAward=? WHERE ID=?;", {packet->isAward, packet->ID}});
    }
    // Without a model the stored row stays, rather than being cleared.
    if (model().atModel) db_active_Insert(writes, *model().atModel);
    getInstance()->database_->executeInBackground(std::move(writes));
}

bool ActiveCenterFile::init() {
    // Writes still under way must land first, or the queries below could load rows that are about
    // to change.
    finishWrites();
    if (!db_OpenDatabase()) {
        logError("sqlite open data base error");
        return false;
    }
    createTables();
    // Has to run before the challenges are queried, since that query reads both the reset rows and
    // the flag set here.
    resetChallengesOnNewDay();
    // Added up rather than joined with ||, which would stop at the first kind that has records and
    // leave the others unloaded. One record of any kind makes this true.
    return db_challenge_query() + db_pay_query() + db_gift_query() + db_active_query() +
               db_redpacket_query() >
           0;
}

void ActiveCenterFile::storeReply(Carried carried, int version) {
    // The statements are complete before the background work starts, so that work does not touch
    // the model. Kinds the reply did not carry keep their rows.
    Statements writes;
    if (carried.giftPacks) replaceTable(writes, model().giftPacks);
    if (carried.challenges) replaceTable(writes, model().challenges);
    if (carried.welfareRows) replaceTable(writes, model().welfareRows);
    if (carried.redPackets) replaceTable(writes, model().redPackets);
    if (model().atModel) db_active_Insert(writes, *model().atModel);
    writeInBackground([this, carried, version, writes = std::move(writes)] {
        // If the writes fail, nothing is read back and neither the version nor the flags change.
        if (database_->executeAll(writes)) postToGameThread([=, this] { readBack(carried, version); });
    });
}

/// Gives the new records their ids and drops those that are not running.
void ActiveCenterFile::readBack(Carried carried, int version) {
    ActiveCenterModel::ver = version;
    ActiveCenterModel::isSave = true;
    if (carried.giftPacks) db_gift_query();
    // Freshly stored challenges count as today's, so the next start on the same day does not reset
    // them. Without a running challenge the old stamp stays.
    if (carried.challenges && db_challenge_query() > 0) stampChallengeReset();
    if (carried.welfareRows) db_pay_query();
    if (carried.redPackets) db_redpacket_query();
    // Last, so that it is worked out from the records just read.
    ActiveCenterModel::isShow = model().updateItemSwitch();
}

bool ActiveCenterFile::db_OpenDatabase() {
    // An open store is kept, and one that failed to open is tried again on the next call.
    if (!database_ || !database_->isOpen())
        database_ = std::make_unique<Database>(files::writable("activecenter.db"), schema());
    return database_->isOpen();
}

void ActiveCenterFile::createTables() {
    AwardTimes awardTimes{};
    const Table active = tableOf(*AtModel::create(), awardTimes);
    database_->createTables([&] {
        // Tables made earlier may lack these columns. They must stay at the end of the layout,
        // because ALTER TABLE appends them and `fill` goes by position.
        for (const Column& column : std::span(active.columns).last(kLateActiveColumns)) {
            db_alterTable(*database_, active.name, column);
        }
    });
}

/// The rows are reset before the day is stamped: a stamp without the reset would keep yesterday's claims.
/// While every tab is off the events are dormant, and the store keeps what it holds.
void ActiveCenterFile::resetChallengesOnNewDay() {
    if (!model().isAnyTabOn()) return;
    if (!ActiveCenterModel::getDifTime(wallClock(), ActiveCenterModel::oldChallengeTime).dayChanged) return;
    // The flag records a failed reset. The stamp then stays old, so the next `init` tries again,
    // and meanwhile `db_challenge_query` zeroes the loaded records itself.
    ActiveCenterModel::isResetChanllenge = !database_->execute("UPDATE CHALLENGE SET progress=0, state=0");
    if (!ActiveCenterModel::isResetChanllenge) stampChallengeReset();
}

int ActiveCenterFile::db_challenge_query() {
    model().challenges = db_query<ChallengeCellModel>(*database_);
    for (ChallengeCellModel* challenge : model().challenges) {
        challenge->updateProgress();
        if (!ActiveCenterModel::isResetChanllenge) continue;
        // Overrides both the stored progress and what `updateProgress` has just worked out, as the
        // rows still hold an earlier day's values.
        challenge->progress = 0;
        challenge->state = GoalRecord::kOpen;
    }
    return std::ssize(model().challenges);
}

int ActiveCenterFile::db_pay_query() {
    model().welfareRows = db_query<PayCellModel>(*database_);
    for (PayCellModel* row : model().welfareRows) row->updateProgress(row->progress);
    return std::ssize(model().welfareRows);
}

int ActiveCenterFile::db_gift_query() {
    model().giftPacks = db_query<AgiftBagModel>(*database_);
    return std::ssize(model().giftPacks);
}

int ActiveCenterFile::db_redpacket_query() {
    // Packets already awarded stay in the table but are no longer loaded.
    model().redPackets = db_query<RedPacketModel>(*database_, "isAward = 0");
    ActiveCenterModel::bubble_sort(model().redPackets);
    return std::ssize(model().redPackets);
}

int ActiveCenterFile::db_active_query() {
    // Read without a time condition, unlike the other kinds, so the count may include events that
    // are not running.
    const auto rows = database_->query("SELECT * FROM Active");
    model().atModel = rows.empty() ? nullptr : AtModel::create();
    if (AtModel* events = model().atModel) {
        AwardTimes awardTimes{};
        events->ID = rows.back()[0].asInt();
        // The last row wins should there be several. The times land in the local array, which is
        // why they are copied over next.
        fill(tableOf(*events, awardTimes), rows.back());
        std::ranges::remove_copy(awardTimes, std::back_inserter(events->sign_awardTimes), 0);
    }
    return std::ssize(rows);
}
