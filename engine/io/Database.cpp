#include "engine/io/Database.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/FailedWrites.h"
#include "engine/io/Files.h"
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

/// The file, its log and the log's index.
constexpr std::array<const char*, 3> kStoreParts{"", "-wal", "-shm"};

bool isDamage(int status) {
    return (status & 0xff) == SQLITE_CORRUPT || (status & 0xff) == SQLITE_NOTADB;
}

bool isThere(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

/// "NAME.corrupt", or with the first number from 2 on that no part of an earlier one has taken.
std::string asideNameOf(const std::string& path) {
    std::string aside = path + ".corrupt";
    for (int n = 2; std::ranges::any_of(kStoreParts, [&](const char* part) { return isThere(aside + part); });
         ++n)
        aside = fmt::format("{}.corrupt{}", path, n);
    return aside;
}

bool renameLogged(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    logError("cannot move {} to {}: {}", from, to, std::generic_category().message(errno));
    return false;
}

/// A store's draft, with what SQLite may have left beside it.
void removeStore(const std::string& path) {
    for (const char* part : kStoreParts) ::unlink((path + part).c_str());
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

bool Database::isRefusedByTheDisk(int status) {
    switch (status & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return true;
        default: return false;
    }
}

Database::Database(std::string path, std::vector<std::string> schema)
    : path_(std::move(path)), schema_(std::move(schema)) {
    int status = open();
    if (isDamage(status)) status = recover();
    if (status == SQLITE_OK) return;
    reportCannotOpen(status);
}

Database::Database(std::string path, Draft) : path_(std::move(path)) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path_.c_str(), &opened);
    connection_.reset(opened);
    if (status != SQLITE_OK || run("PRAGMA journal_mode = MEMORY", {}, nullptr) != SQLITE_OK)
        connection_.reset();
}

Database::~Database() {
    if (wroteInBackground_) finishWrites();
}

int Database::recover() {
    // Its last writes may be in its log, which SQLite reads with it. Closed without folding the log in, it
    // is set aside as it was found.
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const std::string copyPath = path_ + std::string(files::kDraftEnding);
    removeStore(copyPath);
    const Salvage salvage = salvageInto(copyPath);
    connection_.reset();
    if (salvage.outcome == Salvage::Outcome::Refused) {
        logError("{} is damaged, and what reads of it could not be copied", path_);
        removeStore(copyPath);
        return leaveInPlace();
    }
    const std::optional<std::string> aside = moveAside();
    const bool salvaged =
        aside && salvage.outcome == Salvage::Outcome::Copied && renameLogged(copyPath, path_);
    if (!salvaged) removeStore(copyPath);
    if (!aside) return leaveInPlace();
    files::syncFolderOf(path_);
    reportSalvage(salvage, salvaged, *aside);
    return open();
}

void Database::reportSalvage(const Salvage& salvage, bool salvaged, const std::string& aside) const {
    if (!salvaged || !salvage.whole) reportLostSave();
    if (!salvaged) {
        logError("{} is damaged, and nothing of it could be kept; it is kept as {} and begun anew", path_,
                 aside);
    } else if (salvage.whole) {
        logError("{} is damaged; all {} rows of it are kept in a new file, and the damaged one as {}", path_,
                 salvage.rows, aside);
    } else {
        logError(
            "{} is damaged; {} rows of it are kept in a new file, the rest could not be read; the damaged "
            "one is kept as {}",
            path_, salvage.rows, aside);
    }
}

int Database::leaveInPlace() {
    logError("{} is left as it was; nothing is written to it in this run", path_);
    reportFailedWrite();
    writable_ = false;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    connection_.reset(opened);
    if (status == SQLITE_OK) sqlite3_busy_timeout(opened, kBusyMilliseconds);
    return status;
}

void Database::reportCannotOpen(int status) {
    logError("cannot open {}: {}", path_, sqlite3_errstr(status));
    connection_.reset();
    if (isRefusedByTheDisk(status)) reportFailedWrite();
}

bool Database::createTables(const std::function<void()>& widen) {
    const std::scoped_lock lock(mutex_);
    if (!isOpen()) return false;
    // A table that could not be made, as on a full disk, is no sign of another shape.
    if (!runAll(schema_)) return false;
    if (widen) widen();
    Database expected(":memory:");
    if (expected.runAll(schema_) && hasTablesOf(expected)) return true;
    logError("{} holds tables of another shape", path_);
    if (!writable_) return false;
    if (const int status = recover(); status != SQLITE_OK) {
        reportCannotOpen(status);
        return false;
    }
    return writable_ && runAll(schema_);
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

std::optional<std::string> Database::moveAside() const {
    const std::string aside = asideNameOf(path_);
    std::vector<std::string> moved;
    for (const char* part : kStoreParts) {
        const std::string from = path_ + part;
        const std::string to = aside + part;
        if (!isThere(from)) continue;
        if (renameLogged(from, to)) {
            moved.emplace_back(part);
            continue;
        }
        for (const std::string& back : moved) renameLogged(aside + back, path_ + back);
        return std::nullopt;
    }
    return aside;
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
    // A store left as it was found may fail part way through its damage; the rows before it are its own.
    if (!runAndReport(sql, values, &rows) && writable_) rows.clear();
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
