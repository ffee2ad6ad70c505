#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/SqlValue.h"

struct sqlite3;

namespace engine {

/// One statement with the values of its "?" marks.
struct SqlStatement {
    std::string sql;
    std::vector<SqlValue> values;
};

/// An SQLite file, safe on any thread. A failed statement is logged, and answers false or no rows.
class Database {
public:
    /// Opens or creates the file. A corrupt one is moved aside, never deleted, and begun anew.
    explicit Database(std::string path);
    /// Waits for the background writes.
    ~Database();

    /// SQLite opens no store whose full path, its links resolved, is longer: far less than the system allows,
    /// as it keeps room for the name of the store's journal.
    static std::size_t longestPath();

    bool isOpen() const { return connection_ != nullptr; }
    /// For a file that SQLite can read but that is not what it should be: moved aside as a corrupt one is,
    /// and begun anew.
    void moveAsideAndBeginAnew();
    /// Runs `schema`, statements of "CREATE TABLE IF NOT EXISTS", and then `widen`, which brings the tables
    /// of earlier versions up to date. A file whose tables still differ from the schema's is begun anew: one
    /// that lacks a column, has them in another order, or keys its rows otherwise refuses every write, or
    /// takes it where no read finds it. Further columns that a write may leave out are kept.
    bool createTables(const std::vector<std::string>& schema, const std::function<void()>& widen = {});

    bool execute(std::string_view sql, const std::vector<SqlValue>& values = {});
    /// For a statement that is expected to fail, such as adding a column that may be there already.
    bool executeQuietly(std::string_view sql);
    std::vector<SqlRow> query(std::string_view sql, const std::vector<SqlValue>& values = {});
    /// How many rows the last statement inserted, changed or deleted.
    int changedRows();

    /// Keeps what `work` did only if it answers true. Transactions may nest.
    bool transaction(const std::function<bool()>& work);
    /// All of the statements or none.
    bool executeAll(const std::vector<SqlStatement>& statements);
    /// `executeAll` on the writer thread, in order with every other background write.
    void executeInBackground(std::vector<SqlStatement> statements);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    int open();
    void reportCannotOpen(int status);
    void moveAside() const;
    bool runAll(const std::vector<std::string>& statements);
    /// Whether the tables that `expected` holds are here with at least its columns.
    bool hasTablesOf(Database& expected);
    int run(std::string_view sql, const std::vector<SqlValue>& values, std::vector<SqlRow>* rows);
    bool runAndReport(std::string_view sql, const std::vector<SqlValue>& values, std::vector<SqlRow>* rows);

    std::string path_;
    std::recursive_mutex mutex_;
    std::unique_ptr<sqlite3, Closer> connection_;
    bool wroteInBackground_ = false;
};

}  // namespace engine
