// Copying what still reads of a damaged store into a new one.

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/io/Database.h"

namespace engine {
namespace {

/// What the game made, not what SQLite keeps for itself: the name, the statement, the table it is on, and
/// its place. An entry is placed as SQLite reads it, by its statement, whatever type the entry names: damage
/// to that type leaves SQLite reading the table, and so must it leave the salvage.
constexpr const char* kSchemaOf =
    "SELECT m.name, m.sql, m.tbl_name, CASE "
    "WHEN EXISTS(SELECT 1 FROM pragma_table_list AS t WHERE t.schema = 'main' AND t.name = m.name "
    "AND t.type = 'table') THEN 0 "
    "WHEN EXISTS(SELECT 1 FROM pragma_index_list(m.tbl_name) AS i WHERE i.name = m.name) THEN 1 "
    "ELSE 2 END "
    "FROM sqlite_master AS m WHERE m.sql IS NOT NULL AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
constexpr const char* kTables =
    "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table' "
    "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
/// A table's columns: the name, and whether it is the one that names the rowid.
constexpr const char* kColumnsNamingTheRowid =
    "SELECT name, pk = 1 AND upper(type) = 'INTEGER' AND (SELECT count(*) FROM pragma_table_info(?1) "
    "WHERE pk > 0) = 1 FROM pragma_table_info(?1) ORDER BY cid";

/// Tables first, then their indexes, so that a unique one holds while the rows come in; views and triggers
/// last, so that no trigger acts on the copy.
enum Place { kTable, kIndex, kLast };

Place placeOf(const SqlRow& entry) {
    return static_cast<Place>(entry[3].asInt());
}

std::string quotedName(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::string joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

bool isOk(const std::vector<SqlRow>& verdict) {
    return !verdict.empty() && verdict[0][0].asText() == "ok";
}

bool isSameName(std::string_view a, std::string_view b) {
    return sqlite3_stricmp(std::string(a).c_str(), std::string(b).c_str()) == 0;
}

bool namesAny(const std::vector<SqlRow>& names, std::string_view name) {
    return std::ranges::any_of(names, [&](const SqlRow& each) { return isSameName(each[0].asText(), name); });
}

}  // namespace

struct Database::Columns {
    std::string table;
    /// The read of the damaged table, its rowid first where it has one.
    std::string read;
    bool readsRowid = false;
    /// The copy's columns that the read fills, in its order after the rowid.
    std::vector<std::string> names;
    /// Among `names`, the one that names the copy's rowid; it is the last where the damaged table lacks it,
    /// and the rowid that was read fills it.
    std::optional<std::size_t> rowidColumn;
    bool rowidColumnIsRead = true;
    /// The copy's table keeps the rowids of its rows, which no column names.
    bool keepsRowid = false;
};

Database::Salvage Database::salvageInto(const std::string& copyPath) {
    Salvage salvage;
    std::vector<SqlRow> found;
    salvage.whole = run(kSchemaOf, {}, &found) == SQLITE_OK;
    if (found.empty()) return salvage;

    Database copy(copyPath, Draft{});
    salvage.outcome = copy.fill(schema_, std::move(found), *this, salvage) ? Salvage::Outcome::Copied
                                                                           : Salvage::Outcome::Refused;
    return salvage;
}

bool Database::fill(const std::vector<std::string>& ours, std::vector<SqlRow> found, Database& damaged,
                    Salvage& salvage) {
    const auto refused = [&](const std::string& sql) { return isRefusedByTheDisk(run(sql, {}, nullptr)); };
    const auto build = [&](Place place) {
        return std::ranges::none_of(found, [&](const SqlRow& entry) {
            return placeOf(entry) == place && refused(entry[1].asText());
        });
    };
    const bool copied = transaction([&] {
        if (std::ranges::any_of(ours, refused)) return false;
        // The game's tables are made as the game makes them, whatever the damaged file says of them.
        const std::vector<std::string> made = tableNames();
        std::erase_if(found, [&](const SqlRow& entry) {
            return std::ranges::any_of(
                made, [&](const std::string& table) { return isSameName(table, entry[2].asText()); });
        });
        std::ranges::stable_sort(found, {}, placeOf);
        return build(kTable) && build(kIndex) && copyTablesOf(damaged, salvage) && build(kLast);
    });
    salvage.rows = rowCount();
    std::vector<SqlRow> verdict;
    return copied && run("PRAGMA integrity_check(1)", {}, &verdict) == SQLITE_OK && isOk(verdict);
}

bool Database::copyTablesOf(Database& damaged, Salvage& salvage) {
    const std::vector<std::string> theirs = damaged.tableNames();
    for (const std::string& table : tableNames()) {
        // A table of the game's that the damaged file lacks is begun anew.
        const bool isThere =
            std::ranges::any_of(theirs, [&](const std::string& each) { return isSameName(each, table); });
        if (!isThere) salvage.whole = false;
        if (isThere && !damaged.copyRows(table, *this, salvage)) return false;
    }
    return true;
}

std::vector<std::string> Database::tableNames() {
    std::vector<SqlRow> rows;
    run(kTables, {}, &rows);
    std::vector<std::string> names;
    for (const SqlRow& row : rows) names.push_back(row[0].asText());
    return names;
}

int Database::rowCount() {
    int rows = 0;
    for (const std::string& table : tableNames()) {
        std::vector<SqlRow> count;
        run(fmt::format("SELECT count(*) FROM {}", quotedName(table)), {}, &count);
        rows += count.empty() ? 0 : count[0][0].asInt();
    }
    return rows;
}

Database::Columns Database::columnsFor(const std::string& table, Database& copy) {
    Columns columns{.table = quotedName(table)};
    const std::string hasRowid = fmt::format("SELECT rowid FROM {} LIMIT 0", columns.table);
    // A rowid is read, so that the rows past a page that does not read can be found from the other end.
    columns.readsRowid = run(hasRowid, {}, nullptr) == SQLITE_OK;
    matchColumns(columns, table, copy);
    columns.keepsRowid =
        !columns.rowidColumn && columns.readsRowid && copy.run(hasRowid, {}, nullptr) == SQLITE_OK;
    std::vector<std::string> read(columns.names.begin(),
                                  columns.names.end() - (columns.rowidColumnIsRead ? 0 : 1));
    if (columns.readsRowid) read.insert(read.begin(), "rowid");
    // Not through an index, which damage may have left pointing elsewhere.
    columns.read = fmt::format("SELECT {} FROM {} NOT INDEXED", joined(read), columns.table);
    return columns;
}

void Database::matchColumns(Columns& columns, const std::string& table, Database& copy) {
    std::vector<SqlRow> ours;
    std::vector<SqlRow> theirs;
    copy.run(kColumnsNamingTheRowid, {table}, &ours);
    run(kColumnsNamingTheRowid, {table}, &theirs);
    std::string unread;
    for (const SqlRow& column : ours) {
        const bool isThere = namesAny(theirs, column[0].asText());
        if (column[1].asBool() && isThere) columns.rowidColumn = columns.names.size();
        if (column[1].asBool() && !isThere && columns.readsRowid) unread = quotedName(column[0].asText());
        if (isThere) columns.names.push_back(quotedName(column[0].asText()));
    }
    if (unread.empty()) return;
    columns.rowidColumn = columns.names.size();
    columns.rowidColumnIsRead = false;
    columns.names.push_back(unread);
}

bool Database::copyRows(const std::string& table, Database& copy, Salvage& salvage) {
    const Columns columns = columnsFor(table, copy);
    std::vector<SqlRow> rows;
    if (run(columns.read, {}, &rows) != SQLITE_OK) {
        salvage.whole = false;
        // Past a page that does not read, the rows beyond it may still read from the other end.
        std::vector<SqlRow> beyond;
        const SqlValue last =
            rows.empty() ? SqlValue(std::numeric_limits<std::int64_t>::min()) : rows.back()[0];
        if (columns.readsRowid) run(columns.read + " WHERE rowid > ? ORDER BY rowid DESC", {last}, &beyond);
        rows.insert(rows.end(), beyond.rbegin(), beyond.rend());
    }
    for (const SqlRow& row : rows) {
        const int status = copy.copyRow(columns, row);
        if (isRefusedByTheDisk(status)) return false;
        if (status != SQLITE_OK) salvage.whole = false;
    }
    return true;
}

int Database::copyRow(const Columns& columns, const SqlRow& row) {
    if (columns.names.empty()) return SQLITE_MISMATCH;
    std::vector<std::string> names = columns.names;
    std::vector<SqlValue> values(row.cells.begin() + (columns.readsRowid ? 1 : 0), row.cells.end());
    if (columns.readsRowid) placeRowid(columns, row.cells.front(), names, values);
    // Where the table's key repeats, as where an index had lost a key and a replacing write added a second
    // row, the later one stays.
    return run(fmt::format("INSERT OR REPLACE INTO {}({}) VALUES({})", columns.table, joined(names),
                           joined(std::vector<std::string>(names.size(), "?"))),
               values, nullptr);
}

void Database::placeRowid(const Columns& columns, const SqlValue& rowid, std::vector<std::string>& names,
                          std::vector<SqlValue>& values) {
    if (columns.rowidColumn && !columns.rowidColumnIsRead) {
        values.push_back(rowid);
    } else if (columns.rowidColumn && values[*columns.rowidColumn] == SqlValue()) {
        // A damaged definition may have made the column a plain one, which reads NULL.
        values[*columns.rowidColumn] = rowid;
    }
    std::vector<SqlRow> taken;
    const std::string find = fmt::format("SELECT 1 FROM {} WHERE rowid = ?", columns.table);
    if (!columns.keepsRowid || run(find, {rowid}, &taken) != SQLITE_OK || !taken.empty()) return;
    names.insert(names.begin(), "rowid");
    values.insert(values.begin(), rowid);
}

}  // namespace engine
