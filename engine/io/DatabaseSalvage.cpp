// Copying what still reads of a damaged store into a new one.

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/io/Database.h"

namespace engine {
namespace {

/// What the game made, not what SQLite keeps for itself.
constexpr const char* kSchemaOf =
    "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE "
    "'\\'";

enum Place { kTable, kIndex, kLast };

/// Tables first, then their indexes, so that a unique one holds while the rows come in; views and triggers
/// last, so that no trigger acts on the copy.
Place placeOf(const SqlRow& entry) {
    const std::string type = entry[0].asText();
    return type == "table" ? kTable : type == "index" ? kIndex : kLast;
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

}  // namespace

Database::Salvage Database::salvageInto(const std::string& copyPath) {
    Salvage salvage;
    std::vector<SqlRow> schema;
    salvage.whole = run(kSchemaOf, {}, &schema) == SQLITE_OK;
    if (schema.empty()) return salvage;
    std::ranges::stable_sort(schema, {}, placeOf);

    Database copy(copyPath, Draft{});
    salvage.outcome =
        copy.fill(schema, *this, salvage) ? Salvage::Outcome::Copied : Salvage::Outcome::Refused;
    return salvage;
}

bool Database::fill(const std::vector<SqlRow>& schema, Database& damaged, Salvage& salvage) {
    const auto build = [&](Place place) {
        return std::ranges::none_of(schema, [&](const SqlRow& entry) {
            return placeOf(entry) == place && isRefusedByTheDisk(run(entry[2].asText(), {}, nullptr));
        });
    };
    const bool copied = transaction([&] {
        return build(kTable) && build(kIndex) &&
               std::ranges::all_of(schema,
                                   [&](const SqlRow& entry) {
                                       return placeOf(entry) != kTable ||
                                              damaged.copyRows(entry[1].asText(), *this, salvage);
                                   }) &&
               build(kLast);
    });
    std::vector<SqlRow> verdict;
    return copied && run("PRAGMA integrity_check(1)", {}, &verdict) == SQLITE_OK && isOk(verdict);
}

bool Database::copyRows(const std::string& table, Database& copy, Salvage& salvage) {
    std::vector<std::string> columns;
    std::vector<SqlRow> found;
    run("SELECT name FROM pragma_table_info(?)", {table}, &found);
    for (const SqlRow& column : found) columns.push_back(quotedName(column[0].asText()));
    // A rowid is kept, so that the rows keep their order and their ids.
    const bool hasRowid =
        run(fmt::format("SELECT rowid FROM {} LIMIT 0", quotedName(table)), {}, nullptr) == SQLITE_OK;
    if (hasRowid) columns.insert(columns.begin(), "rowid");
    const std::string read = fmt::format("SELECT {} FROM {}", joined(columns), quotedName(table));

    std::vector<SqlRow> rows;
    if (run(read, {}, &rows) != SQLITE_OK) {
        salvage.whole = false;
        // Past a page that does not read, the rows beyond it may still read from the other end.
        std::vector<SqlRow> beyond;
        const SqlValue last =
            rows.empty() ? SqlValue(std::numeric_limits<std::int64_t>::min()) : rows.back()[0];
        if (hasRowid) run(read + " WHERE rowid > ? ORDER BY rowid DESC", {last}, &beyond);
        rows.insert(rows.end(), beyond.rbegin(), beyond.rend());
    }

    // Where an index had lost a key, a replacing write may have added a second row; the later one stays.
    const std::string write =
        fmt::format("INSERT OR REPLACE INTO {}({}) VALUES({})", quotedName(table), joined(columns),
                    joined(std::vector<std::string>(columns.size(), "?")));
    for (const SqlRow& row : rows) {
        const int status = copy.run(write, row.cells, nullptr);
        if (isRefusedByTheDisk(status)) return false;
        if (status == SQLITE_OK) {
            ++salvage.rows;
        } else {
            salvage.whole = false;
        }
    }
    return true;
}

}  // namespace engine
