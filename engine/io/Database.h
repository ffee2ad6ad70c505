#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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
    /// Opens or creates the file, whose tables are those that `schema` makes: statements of "CREATE TABLE IF
    /// NOT EXISTS", which `createTables` runs. A damaged one, or one that SQLite will not write in a folder
    /// that can be written, is salvaged: every row that reads is copied into a new file made from `schema`,
    /// which takes its place, and the damaged one is set aside with its log, never deleted. Where nothing
    /// reads, it is begun anew. One that cannot be set aside whole, or that the disk has no room to open, is
    /// left as it is for the rest of the run, to be read but not written. Something in its place that is no
    /// file that reads is left alone.
    explicit Database(std::string path, std::vector<std::string> schema = {});
    /// Waits for the background writes.
    ~Database();

    /// Finishes the background writes, folds each store's log into its file and closes it, so that the file
    /// alone holds everything. A store closed so opens again at its next use. It runs at exit too.
    static void closeAll();
    /// Folds each store's log into its file, as on going to the background, where the process may be ended
    /// without notice.
    static void foldLogsIn();

    /// Called before each link, unlink and rename that sets a damaged store aside, so that a test can stop
    /// the process at each of them.
    static inline void (*beforeEachMove)() = nullptr;

    /// SQLite opens no store whose full path, its links resolved, is longer: far less than the system allows,
    /// as it keeps room for the name of the store's journal.
    static std::size_t longestPath();

    bool isOpen() const { return connection_ != nullptr; }
    /// Runs the schema, and then `widen`, which brings the tables of earlier versions up to date. A file
    /// whose tables still differ from the schema's is salvaged as a damaged one is, its rows copied by the
    /// names of their columns: one that lacks a column, has them in another order, or keys its rows otherwise
    /// refuses every write, or takes it where no read finds it. Further columns that a write may leave out
    /// are kept.
    bool createTables(const std::function<void()>& widen = {});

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

    struct Draft {};
    /// A new file that only this object reads. It needs no log: a draft that fails is thrown away whole.
    Database(std::string path, Draft);

    /// What a salvage came to.
    struct Salvage {
        enum class Outcome { Copied, NothingReads, Refused };
        Outcome outcome = Outcome::NothingReads;
        /// In the copy.
        int rows = 0;
        /// Every row of every table was read and has its place in the copy.
        bool whole = true;
    };
    /// How a table's rows go into the copy's table of that name.
    struct Columns;

    /// The disk is at fault, not the statement: the folder is read-only or full, or the file cannot be had.
    static bool isRefusedByTheDisk(int status);

    /// Opens the file, salvaging it if need be, or reports why it cannot be had.
    void begin();
    int open();
    void reportCannotOpen(int status);
    /// For a file that fails SQLite's checks: salvaged, set aside, or left as it is.
    int recover();
    /// A start after a salvage that was cut off, which left the file linked to its aside: what the aside
    /// lacks is linked to it, and then the whole copy takes the file's place, or without one the file is
    /// begun anew.
    void finishCutSalvage();
    void reportSalvage(const Salvage& salvage, bool salvaged, const std::string& aside) const;
    /// Copies every row that reads into a new file at `copyPath`.
    Salvage salvageInto(const std::string& copyPath);
    /// Makes the tables of `ours` in this new file, then the tables, indexes, views and triggers of `found`
    /// (the damaged file's) that are not on them, and fills the tables with what reads of `damaged`, all in
    /// one transaction. False where the disk refused it or the copy is not sound.
    bool fill(const std::vector<std::string>& ours, std::vector<SqlRow> found, Database& damaged,
              Salvage& salvage);
    /// Fills each table of this copy with the rows of the damaged file's table of that name.
    bool copyTablesOf(Database& damaged, Salvage& salvage);
    std::vector<std::string> tableNames();
    int rowCount();
    /// False where the disk refused the copy. A row that does not read or does not go in is left out.
    bool copyRows(const std::string& table, Database& copy, Salvage& salvage);
    Columns columnsFor(const std::string& table, Database& copy);
    /// The columns of the copy's table that this damaged one has too, by name, and the one that names the
    /// copy's rowid.
    void matchColumns(Columns& columns, const std::string& table, Database& copy);
    /// Where two rows share a key, the one read later stays; a row whose rowid is taken gets a new one.
    int copyRow(const Columns& columns, const SqlRow& row);
    void placeRowid(const Columns& columns, const SqlValue& rowid, std::vector<std::string>& names,
                    std::vector<SqlValue>& values);
    /// Links the file and its log to an aside name that none of its parts has yet, and answers it; the file
    /// stays where it is. Where a link fails, those made are undone, and nothing is answered.
    std::optional<std::string> linkAside() const;
    /// Puts the draft in the file's place, once the file and its log are linked aside.
    bool takeDraft(const std::string& draft) const;
    /// Lets go of the file and its log, once they are linked aside.
    void beginAnew() const;
    /// Opens the file as it is, for reading only, and holds it so for the rest of the run.
    int leaveInPlace();
    /// Reads the file and its log without writing either, and where that takes room that the disk does not
    /// give, the file alone.
    int openAsFound();
    /// Opens `name` with `flags`, never folding its log in, runs `setup`, and reads the list of its tables.
    int openForReading(const std::string& name, int flags, const std::vector<std::string>& setup = {});
    void close();
    bool runAll(const std::vector<std::string>& statements);
    /// Whether the tables that `expected` holds are here with at least its columns.
    bool hasTablesOf(Database& expected);
    int run(std::string_view sql, const std::vector<SqlValue>& values, std::vector<SqlRow>* rows);
    bool runAndReport(std::string_view sql, const std::vector<SqlValue>& values, std::vector<SqlRow>* rows);

    std::string path_;
    std::vector<std::string> schema_;
    std::recursive_mutex mutex_;
    std::unique_ptr<sqlite3, Closer> connection_;
    bool wroteInBackground_ = false;
    /// False for a file that could not be set aside: it is kept as it was found.
    bool writable_ = true;
    /// By `closeAll`: it opens again at the next statement.
    bool closed_ = false;
};

}  // namespace engine
