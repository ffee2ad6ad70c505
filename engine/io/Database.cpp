#include "engine/io/Database.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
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
/// What an aside keeps: the index is made anew from the log by whoever opens it.
constexpr std::array<const char*, 2> kKeptParts{"", "-wal"};

bool isDamage(int status) {
    return (status & 0xff) == SQLITE_CORRUPT || (status & 0xff) == SQLITE_NOTADB;
}

bool isThere(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

/// "NAME.corrupt", then "NAME.corrupt2" and on.
std::string asideCandidate(const std::string& path, int n) {
    return n == 1 ? path + ".corrupt" : fmt::format("{}.corrupt{}", path, n);
}

bool isAnyPartThere(const std::string& store) {
    return std::ranges::any_of(kStoreParts, [&](const char* part) { return isThere(store + part); });
}

/// The first aside name that no part of an earlier one has taken.
std::string asideNameOf(const std::string& path) {
    int n = 1;
    while (isAnyPartThere(asideCandidate(path, n))) ++n;
    return asideCandidate(path, n);
}

bool isSameFile(const struct stat& one, const std::string& other) {
    struct stat found {};
    return ::lstat(other.c_str(), &found) == 0 && found.st_dev == one.st_dev && found.st_ino == one.st_ino;
}

/// The aside of which the file is a second link, left by a salvage that was cut off.
std::optional<std::string> asideLinkedTo(const std::string& path) {
    struct stat file {};
    if (::lstat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode) || file.st_nlink < 2) return std::nullopt;
    for (int n = 1; isAnyPartThere(asideCandidate(path, n)); ++n) {
        if (isSameFile(file, asideCandidate(path, n))) return asideCandidate(path, n);
    }
    return std::nullopt;
}

/// Why what lies at the path cannot be a store, if it cannot: SQLite would fail on a folder, and make a new
/// file where a link points at nothing.
std::optional<std::string> obstacleAt(const std::string& path) {
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0) return std::nullopt;
    if (::stat(path.c_str(), &found) != 0) return "it is a link to nothing";
    if (!S_ISREG(found.st_mode)) return "it is not a file";
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::generic_category().message(errno);
    ::close(file);
    return std::nullopt;
}

/// The path as a file URI spells it: every byte but letters, digits and "/-._~" in hex.
std::string uriPathOf(std::string_view path) {
    std::string spelled;
    for (const char c : path) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) ||
                           std::string_view("/-._~").find(c) != std::string_view::npos;
        spelled += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return spelled;
}

bool canWriteFolderOf(const std::string& path) {
    return ::access(std::filesystem::path(path).parent_path().c_str(), W_OK) == 0;
}

void beforeMove() {
    if (Database::beforeEachMove) Database::beforeEachMove();
}

bool linkLogged(const std::string& from, const std::string& to) {
    beforeMove();
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    logError("cannot link {} to {}: {}", from, to, std::generic_category().message(errno));
    return false;
}

bool renameLogged(const std::string& from, const std::string& to) {
    beforeMove();
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    logError("cannot move {} to {}: {}", from, to, std::generic_category().message(errno));
    return false;
}

void unlinkIfThere(const std::string& path) {
    if (!isThere(path)) return;
    beforeMove();
    ::unlink(path.c_str());
}

/// Links each kept part of `path` that `aside` lacks. Where one fails, answers false, and those made are
/// undone.
bool linkParts(const std::string& path, const std::string& aside) {
    std::vector<std::string> made;
    for (const char* part : kKeptParts) {
        if (!isThere(path + part) || isThere(aside + part)) continue;
        if (!linkLogged(path + part, aside + part)) {
            for (const std::string& link : made) ::unlink(link.c_str());
            return false;
        }
        made.push_back(aside + part);
    }
    return true;
}

/// Whether a draft is there and passes SQLite's checks.
bool isWholeDraft(const std::string& draft) {
    if (!isThere(draft)) return false;
    sqlite3* opened = nullptr;
    sqlite3_open_v2(draft.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(opened, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    const bool whole = sqlite3_step(check) == SQLITE_ROW &&
                       std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    sqlite3_close(opened);
    return whole;
}

/// Every store open in the process, and the files left as they were found in this run.
struct Stores {
    std::mutex mutex;
    std::set<Database*> open;
    std::set<std::string> leftInPlace;
};

/// Never destroyed, since the stores are closed at exit.
Stores& stores() {
    static auto* const instance = [] {
        std::atexit(Database::closeAll);
        return new Stores;
    }();
    return *instance;
}

bool isLeftInPlace(const std::string& path) {
    const std::scoped_lock lock(stores().mutex);
    return stores().leftInPlace.contains(path);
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
    if (path_ != ":memory:") {
        const std::scoped_lock lock(stores().mutex);
        stores().open.insert(this);
    }
    begin();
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
    const std::scoped_lock lock(stores().mutex);
    stores().open.erase(this);
}

void Database::begin() {
    if (const std::optional<std::string> obstacle = obstacleAt(path_)) {
        logError("cannot open {}: {}; it is kept as it is, and not written in this run", path_, *obstacle);
        reportUnreadableSave();
        return;
    }
    if (isLeftInPlace(path_)) {
        if (const int status = openAsFound(); status != SQLITE_OK) reportCannotOpen(status);
        return;
    }
    finishCutSalvage();
    int status = open();
    if (isDamage(status)) status = recover();
    // A file that is there still holds the player's progress where the disk has no room for its log.
    if (isRefusedByTheDisk(status) && isThere(path_)) status = leaveInPlace();
    if (status == SQLITE_OK) return;
    reportCannotOpen(status);
}

void Database::closeAll() {
    finishWrites();
    const std::scoped_lock lock(stores().mutex);
    for (Database* store : stores().open) store->close();
}

void Database::foldLogsIn() {
    finishWrites();
    const std::scoped_lock lock(stores().mutex);
    for (Database* store : stores().open) {
        const std::scoped_lock storeLock(store->mutex_);
        // The log keeps its room on the disk, which its next writes take again.
        if (store->connection_ && store->writable_) store->run("PRAGMA wal_checkpoint(PASSIVE)", {}, nullptr);
    }
}

void Database::close() {
    const std::scoped_lock lock(mutex_);
    if (!connection_) return;
    // The last connection to close folds the log into the file and removes it.
    connection_.reset();
    closed_ = true;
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
    if (salvage.outcome != Salvage::Outcome::Copied) removeStore(copyPath);
    // At every moment the file's name holds the damaged file or the whole copy, and a start after a cut
    // finishes the job.
    const std::optional<std::string> aside = linkAside();
    if (!aside) {
        removeStore(copyPath);
        return leaveInPlace();
    }
    const bool salvaged = salvage.outcome == Salvage::Outcome::Copied && takeDraft(copyPath);
    if (!salvaged) {
        removeStore(copyPath);
        beginAnew();
    }
    reportSalvage(salvage, salvaged, *aside);
    return open();
}

void Database::finishCutSalvage() {
    const std::optional<std::string> aside = asideLinkedTo(path_);
    if (!aside || !linkParts(path_, *aside)) return;
    files::syncFolderOf(path_);
    const std::string draft = path_ + std::string(files::kDraftEnding);
    if (isWholeDraft(draft) && takeDraft(draft)) {
        logError(
            "{} was being salvaged when the game stopped; the copy now takes its place, and the damaged "
            "one is kept as {}",
            path_, *aside);
        return;
    }
    removeStore(draft);
    beginAnew();
    logError("{} was being set aside when the game stopped; it is kept as {} and begun anew", path_, *aside);
    reportLostSave();
}

void Database::reportSalvage(const Salvage& salvage, bool salvaged, const std::string& aside) const {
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
    if (!salvaged || !salvage.whole) reportLostSave();
}

int Database::leaveInPlace() {
    logError("{} is left as it was; nothing is written to it in this run", path_);
    reportFailedWrite();
    {
        const std::scoped_lock lock(stores().mutex);
        stores().leftInPlace.insert(path_);
    }
    return openAsFound();
}

int Database::openAsFound() {
    writable_ = false;
    int status = openForReading(path_, SQLITE_OPEN_READONLY);
    if (isRefusedByTheDisk(status)) {
        // The log's index takes room on the disk, except for a connection that keeps the file to itself;
        // such a one must neither write nor fold the log in.
        status = openForReading(path_, SQLITE_OPEN_READWRITE,
                                {"PRAGMA locking_mode = EXCLUSIVE", "PRAGMA query_only = ON"});
    }
    // Taken as a file that nothing changes, the file alone needs nothing but reading.
    if (isRefusedByTheDisk(status)) {
        status = openForReading(fmt::format("file:{}?immutable=1", uriPathOf(path_)),
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    if (status == SQLITE_OK) sqlite3_busy_timeout(connection_.get(), kBusyMilliseconds);
    return status;
}

int Database::openForReading(const std::string& name, int flags, const std::vector<std::string>& setup) {
    sqlite3* opened = nullptr;
    int status = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    connection_.reset(opened);
    if (status != SQLITE_OK) return status;
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    for (const std::string& statement : setup) run(statement, {}, nullptr);
    return run("SELECT count(*) FROM sqlite_master", {}, nullptr);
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
    // SQLite writes no file whose header asks for a later version than its own, which is damage where
    // nothing else keeps the game from writing.
    if (sqlite3_db_readonly(opened, "main") == 1 && canWriteFolderOf(path_)) {
        logError("{} cannot be written", path_);
        return SQLITE_CORRUPT;
    }

    // With a write-ahead log a commit is all or nothing without waiting for the disk.
    run("PRAGMA journal_mode = WAL", {}, nullptr);
    return run("PRAGMA synchronous = NORMAL", {}, nullptr);
}

std::optional<std::string> Database::linkAside() const {
    const std::string aside = asideNameOf(path_);
    if (!linkParts(path_, aside)) return std::nullopt;
    files::syncFolderOf(path_);
    return aside;
}

bool Database::takeDraft(const std::string& draft) const {
    // The log goes first: beside the copy, SQLite would take it for the copy's.
    unlinkIfThere(path_ + "-wal");
    unlinkIfThere(path_ + "-shm");
    const bool taken = renameLogged(draft, path_);
    files::syncFolderOf(path_);
    return taken;
}

void Database::beginAnew() const {
    // The file last: a log with no file beside it would be taken for a new file's.
    for (const char* part : {"-wal", "-shm", ""}) unlinkIfThere(path_ + part);
    files::syncFolderOf(path_);
}

int Database::run(std::string_view sql, const std::vector<SqlValue>& values, std::vector<SqlRow>* rows) {
    if (std::exchange(closed_, false)) begin();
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
    // Why it could not be opened has been told.
    if (!connection_) return false;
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
