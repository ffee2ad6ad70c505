#include "engine/io/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/FailedWrites.h"
#include "engine/io/Writer.h"

namespace engine {
namespace {

constexpr int kBusyMilliseconds = 2000;

/// A table's columns in their order: the name, the place in the primary key, and whether an insert may leave
/// the column out.
constexpr const char* kColumnsOf =
    "SELECT lower(c.name), c.pk, c.\"notnull\" = 0 OR c.dflt_value IS NOT NULL "
    "FROM sqlite_master AS t, pragma_table_info(t.name) AS c "
    "WHERE t.type = 'table' AND t.name = ? COLLATE NOCASE ORDER BY c.cid";
constexpr const char* kTablesOf =
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'";

using Prepared = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

SqlValue cellOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default:
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return std::string_view(bytes, sqlite3_column_bytes(statement, column));
    }
}

SqlRow rowOf(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.cells.push_back(cellOf(statement, column));
    }
    return row;
}

/// The disk is at fault, not the statement: the folder is read-only or full, or the file cannot be had.
bool isRefusedByTheDisk(int status) {
    switch (status & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return true;
        default: return false;
    }
}

bool isSameColumn(const SqlRow& wanted, const SqlRow& found) {
    return wanted[0] == found[0] && wanted[1] == found[1];
}

/// A column that the game does not know is harmless while no key holds it and an insert may leave it out.
bool isSpareColumn(const SqlRow& found) {
    return found[1].asInt() == 0 && found[2].asBool();
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(std::string path) : path_(std::move(path)) {
    int status = open();
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) {
        moveAside();
        status = open();
    }
    if (status == SQLITE_OK) return;
    reportCannotOpen(status);
}

Database::~Database() {
    if (wroteInBackground_) finishWrites();
}

void Database::moveAsideAndBeginAnew() {
    const std::scoped_lock lock(mutex_);
    connection_.reset();
    moveAside();
    if (const int status = open(); status != SQLITE_OK) reportCannotOpen(status);
}

void Database::reportCannotOpen(int status) {
    logError("cannot open {}: {}", path_, sqlite3_errstr(status));
    connection_.reset();
    if (isRefusedByTheDisk(status)) reportFailedWrite();
}

bool Database::createTables(const std::vector<std::string>& schema, const std::function<void()>& widen) {
    const std::scoped_lock lock(mutex_);
    if (!isOpen()) return false;
    // A table that could not be made, as on a full disk, is no sign of another shape.
    if (!runAll(schema)) return false;
    if (widen) widen();
    Database expected(":memory:");
    if (expected.runAll(schema) && hasTablesOf(expected)) return true;
    logError("{} holds tables of another shape", path_);
    moveAsideAndBeginAnew();
    return runAll(schema);
}

bool Database::runAll(const std::vector<std::string>& statements) {
    return std::ranges::all_of(statements, [this](const std::string& each) { return execute(each); });
}

bool Database::hasTablesOf(Database& expected) {
    for (const SqlRow& table : expected.query(kTablesOf)) {
        const std::vector<SqlRow> wanted = expected.query(kColumnsOf, {table[0]});
        const std::vector<SqlRow> found = query(kColumnsOf, {table[0]});
        if (found.size() < wanted.size() ||
            !std::equal(wanted.begin(), wanted.end(), found.begin(), isSameColumn) ||
            !std::all_of(found.begin() + std::ssize(wanted), found.end(), isSpareColumn))
            return false;
    }
    return true;
}

std::size_t Database::longestPath() {
    constexpr std::size_t kJournalSuffix = std::string_view("-journal").size();
    return sqlite3_vfs_find(nullptr)->mxPathname - kJournalSuffix;
}

int Database::open() {
    sqlite3* opened = nullptr;
    int status = sqlite3_open(path_.c_str(), &opened);
    connection_.reset(opened);
    if (status != SQLITE_OK) return status;
    sqlite3_busy_timeout(opened, kBusyMilliseconds);

    // Unlike the quick check, this one finds an index that has lost a key, which would let a replacing
    // write add a second row. On a store of the usual size it costs under a tenth of a millisecond more.
    std::vector<SqlRow> verdict;
    status = run("PRAGMA integrity_check(1)", {}, &verdict);
    if (status != SQLITE_OK) return status;
    if (verdict.empty() || verdict[0][0].asText() != "ok") return SQLITE_CORRUPT;

    // With a write-ahead log a commit is all or nothing without waiting for the disk.
    run("PRAGMA journal_mode = WAL", {}, nullptr);
    return run("PRAGMA synchronous = NORMAL", {}, nullptr);
}

void Database::moveAside() const {
    std::error_code ignored;
    std::string aside = path_ + ".corrupt";
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n)
        aside = fmt::format("{}.corrupt{}", path_, n);
    for (const char* part : {"", "-wal", "-shm"})
        std::filesystem::rename(path_ + part, aside + part, ignored);
    logError("{} is corrupt; it is kept as {}", path_, aside);
}

int Database::run(std::string_view sql, const std::vector<SqlValue>& values, std::vector<SqlRow>* rows) {
    if (!connection_) return SQLITE_CANTOPEN;
    sqlite3_stmt* statement = nullptr;
    int status =
        sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    const Prepared prepared(statement, sqlite3_finalize);
    for (int i = 0; status == SQLITE_OK && i < std::ssize(values); ++i) {
        status = std::visit(Binder{statement, i + 1}, values[i].stored());
    }
    if (status != SQLITE_OK) return status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        if (rows) rows->push_back(rowOf(statement));
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

bool Database::runAndReport(std::string_view sql, const std::vector<SqlValue>& values,
                            std::vector<SqlRow>* rows) {
    const std::scoped_lock lock(mutex_);
    const int status = run(sql, values, rows);
    if (status == SQLITE_OK) return true;
    const bool explained = connection_ && sqlite3_errcode(connection_.get()) == status;
    logError("SQL error: {}\nsql:{}", explained ? sqlite3_errmsg(connection_.get()) : sqlite3_errstr(status),
             sql);
    if (isRefusedByTheDisk(status)) reportFailedWrite();
    return false;
}

bool Database::execute(std::string_view sql, const std::vector<SqlValue>& values) {
    return runAndReport(sql, values, nullptr);
}

bool Database::executeQuietly(std::string_view sql) {
    const std::scoped_lock lock(mutex_);
    return run(sql, {}, nullptr) == SQLITE_OK;
}

std::vector<SqlRow> Database::query(std::string_view sql, const std::vector<SqlValue>& values) {
    std::vector<SqlRow> rows;
    if (!runAndReport(sql, values, &rows)) rows.clear();
    return rows;
}

int Database::changedRows() {
    const std::scoped_lock lock(mutex_);
    return connection_ ? sqlite3_changes(connection_.get()) : 0;
}

bool Database::transaction(const std::function<bool()>& work) {
    const std::scoped_lock lock(mutex_);
    if (!execute("SAVEPOINT work")) return false;
    if (work() && execute("RELEASE work")) return true;
    executeQuietly("ROLLBACK TO work");
    executeQuietly("RELEASE work");
    return false;
}

bool Database::executeAll(const std::vector<SqlStatement>& statements) {
    return transaction([&] {
        return std::ranges::all_of(statements,
                                   [this](const auto& each) { return execute(each.sql, each.values); });
    });
}

void Database::executeInBackground(std::vector<SqlStatement> statements) {
    wroteInBackground_ = true;
    writeInBackground([this, statements = std::move(statements)] { executeAll(statements); });
}

}  // namespace engine
