// The stores as the game opens them, damaged: a played "settings.db" or "classics.db", with or without the
// writes that its log holds, cut, with bytes changed and pages swapped. Whatever the damage, the open must
// keep a damaged file byte for byte, keep every row that a plain read of it gets (the later one where a key
// repeats), say how many rows the copy holds, and leave a store that keeps what is written to it.
//
// The input is what to do: its first byte picks the store and whether its log is there, and each four bytes
// after it are one change to the file or to its log. Besides the changes of any file, a row may be given the
// rowid or the key of the next, which a byte at random seldom does.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>

#include "engine/core/Log.h"
#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "fuzz/Fuzzing.h"

namespace {

namespace fs = std::filesystem;
using engine::Database;
using engine::SqlRow;
using engine::SqlValue;

/// A store as the game makes it, and what a row of it is known by.
struct Store {
    const char* name;
    std::vector<std::string> schema;
    const char* table;
    const char* key;
    /// A write that the store must keep, and a read that finds it.
    const char* write;
    const char* readBack;
};

const std::array kStores{
    Store{"settings.db",
          {"CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)"},
          "settings",
          "key",
          "INSERT OR REPLACE INTO settings VALUES('fuzzed', 7)",
          "SELECT value FROM settings WHERE key = 'fuzzed'"},
    Store{
        "classics.db",
        {"CREATE TABLE IF NOT EXISTS CLASSIC(ID INTEGER PRIMARY KEY NOT NULL, stageOriginScore INT NOT NULL, "
         "hammerIndex INT NOT NULL, shuffleIndex INT NOT NULL, selectColorIndex INT NOT NULL, "
         "fillColorIndex INT NOT NULL)"},
        "CLASSIC",
        "ID",
        "INSERT OR REPLACE INTO CLASSIC VALUES(9, 7, 7, 7, 7, 7)",
        "SELECT stageOriginScore FROM CLASSIC WHERE ID = 9"},
};

[[noreturn]] void fail(const std::string& what, const std::string& log) {
    std::fprintf(stderr, "%s\nthe store's log:\n%s\n", what.c_str(), log.c_str());
    std::abort();
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

/// A file and its log as a game killed in mid play leaves them: some rows folded into the file, the last
/// writes in the log alone.
struct Files {
    std::string store;
    std::string log;
};

void fillSettings(Database& store, int from, int to) {
    for (int n = from; n < to; ++n) {
        const SqlValue value = n % 3 == 0   ? SqlValue(n * 7)
                               : n % 3 == 1 ? SqlValue(n / 4.0)
                                            : SqlValue("0:0:1");
        store.execute("INSERT OR REPLACE INTO settings VALUES(?, ?)", {fmt::format("pack_{}", n), value});
    }
    store.execute("INSERT OR REPLACE INTO settings VALUES('luckystars', ?)", {500 + from});
}

void fillClassics(Database& store, int from, int to) {
    for (int id = 1 + from / 100; id <= 4; ++id)
        store.execute("INSERT OR REPLACE INTO CLASSIC VALUES(?, ?, ?, 1, 2, 3)", {id, to * id, from});
}

Files played(const Store& store) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("kelvara-stores-{}", getpid());
    fs::create_directories(folder);
    const std::string path = folder / store.name;
    Files files;
    {
        Database made(path, store.schema);
        made.createTables();
        const auto fill = store.name == std::string("settings.db") ? fillSettings : fillClassics;
        made.transaction([&] {
            fill(made, 0, 300);
            return true;
        });
        made.execute("PRAGMA wal_checkpoint(TRUNCATE)");
        fill(made, 200, 320);
        // Read while the store is open, so that its log is not folded in.
        files = {readFile(path), readFile(path + "-wal")};
    }
    fs::remove_all(folder);
    return files;
}

const Files& playedFiles(std::size_t store) {
    static const std::array files{played(kStores[0]), played(kStores[1])};
    return files.at(store);
}

constexpr std::size_t kPageSize = 4096;

std::size_t byteAt(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

/// Where each cell of a leaf page of a table begins, if page `page` is one.
std::vector<std::size_t> cellsOf(const std::string& bytes, std::size_t page) {
    constexpr char kTableLeaf = 0x0D;
    constexpr std::size_t kFileHeader = 100;
    const std::size_t start = page * kPageSize;
    const std::size_t header = start + (page == 0 ? kFileHeader : 0);
    if (header + 8 > bytes.size() || bytes[header] != kTableLeaf) return {};
    std::vector<std::size_t> cells;
    for (std::size_t i = 0; i < (byteAt(bytes, header + 3) << 8 | byteAt(bytes, header + 4)); ++i) {
        const std::size_t pointer = header + 8 + 2 * i;
        if (pointer + 2 > bytes.size()) break;
        cells.push_back(start + (byteAt(bytes, pointer) << 8 | byteAt(bytes, pointer + 1)));
    }
    return cells;
}

/// The place and length of the rowid of a short row's cell (whose length takes one byte), and then of its
/// first column where that is text.
struct Cell {
    std::size_t rowid = 0;
    std::size_t rowidLength = 0;
    std::size_t text = 0;
    std::size_t textLength = 0;
};

std::optional<Cell> cellAt(const std::string& bytes, std::size_t at) {
    constexpr std::size_t kSmallestText = 13;
    Cell cell{.rowid = at + 1};
    while (cell.rowid + cell.rowidLength < bytes.size() &&
           byteAt(bytes, cell.rowid + cell.rowidLength) & 0x80)
        ++cell.rowidLength;
    ++cell.rowidLength;
    const std::size_t header = cell.rowid + cell.rowidLength;
    if (header + 2 >= bytes.size() || byteAt(bytes, at) & 0x80) return std::nullopt;
    const std::size_t type = byteAt(bytes, header + 1);
    cell.text = header + byteAt(bytes, header);
    if (type >= kSmallestText && type % 2 == 1) cell.textLength = (type - kSmallestText) / 2;
    if (cell.text + cell.textLength > bytes.size()) return std::nullopt;
    return cell;
}

/// Gives a row the rowid of the next, or the key of the next, as one damaged byte can.
void takeFromTheNextRow(std::string& bytes, const std::uint8_t* change) {
    const std::vector<std::size_t> cells =
        cellsOf(bytes, change[1] % std::max<std::size_t>(bytes.size() / kPageSize, 1));
    if (cells.size() < 2) return;
    const std::size_t which = change[2] % (cells.size() - 1);
    const std::optional<Cell> row = cellAt(bytes, cells[which]);
    const std::optional<Cell> next = cellAt(bytes, cells[which + 1]);
    if (!row || !next) return;
    const bool rowid = change[3] & 1;
    const std::size_t from = rowid ? next->rowid : next->text;
    const std::size_t to = rowid ? row->rowid : row->text;
    const std::size_t length = rowid ? row->rowidLength : row->textLength;
    if (length == (rowid ? next->rowidLength : next->textLength))
        bytes.replace(to, length, bytes, from, length);
}

/// One change: a byte changed or set, the file cut, two pages swapped, or a row given what is the next's.
void damage(Files& files, const std::uint8_t* change) {
    const bool ofTheLog = (change[0] & 4) != 0;
    std::string& bytes = ofTheLog ? files.log : files.store;
    const std::size_t at = change[1] << 8 | change[2];
    if (change[0] & 8) return takeFromTheNextRow(bytes, change);
    switch (change[0] & 3) {
        case 0:
            if (!bytes.empty()) bytes[at % bytes.size()] ^= static_cast<char>(change[3] | 1);
            break;
        case 1:
            bytes.resize(std::min(bytes.size(), (change[3] & 1) ? at / kPageSize * kPageSize : at));
            break;
        case 2: {
            const std::size_t pages = bytes.size() / kPageSize;
            if (pages < 2) break;
            const std::size_t a = change[1] % pages * kPageSize;
            const std::size_t b = change[2] % pages * kPageSize;
            for (std::size_t i = 0; i < kPageSize; ++i) std::swap(bytes[a + i], bytes[b + i]);
            break;
        }
        default:
            if (!bytes.empty()) bytes[at % bytes.size()] = static_cast<char>(change[3]);
    }
}

/// What SQLite itself reads of a damaged file: the rows of a table up to the first failure, with the names
/// of their columns.
struct PlainRead {
    bool sound = false;
    std::vector<std::string> columns;
    std::vector<SqlRow> rows;
};

PlainRead readPlainly(const std::string& path, const Store& store) {
    PlainRead read;
    // Attached, the file is read as it is, with none of the repairs of an open.
    Database reader(":memory:");
    if (!reader.execute("ATTACH ? AS damaged", {path})) return read;
    const std::vector<SqlRow> verdict = reader.query("PRAGMA damaged.integrity_check(1)");
    read.sound = !verdict.empty() && verdict[0][0].asText() == "ok";
    read.columns.emplace_back("rowid");
    for (const SqlRow& column :
         reader.query("SELECT name FROM pragma_table_info(?, 'damaged')", {store.table}))
        read.columns.push_back(column[0].asText());
    // Row by row from the start, each read stops where a plain read of them all would.
    const std::string each = fmt::format("SELECT rowid, * FROM damaged.\"{}\" LIMIT 1 OFFSET ?", store.table);
    for (std::vector<SqlRow> row; !(row = reader.query(each, {std::ssize(read.rows)})).empty();)
        read.rows.push_back(row[0]);
    return read;
}

/// The names of the columns of `table` in `database`.
std::vector<std::string> columnsOf(Database& database, const std::string& table) {
    std::vector<std::string> names;
    for (const SqlRow& column : database.query("SELECT lower(name) FROM pragma_table_info(?)", {table}))
        names.push_back(column[0].asText());
    return names;
}

std::string listed(const std::vector<std::string>& names, std::string_view each,
                   std::string_view between = ", ") {
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : std::string(between)) + fmt::format(fmt::runtime(each), name);
    return list;
}

/// The game's table as it is once the rows that read are written into it one by one, each by the names of
/// its columns: a later row takes the place of an earlier one of its key, and one that the table refuses is
/// left out. An integer key that reads NULL is the row's rowid, as in a table whose key names its rowid.
struct Expected {
    std::vector<std::string> columns;
    std::vector<SqlRow> rows;
};

Expected expectedOf(const Store& store, const PlainRead& read) {
    Database model(":memory:", store.schema);
    model.createTables();
    const std::vector<std::string> known = columnsOf(model, store.table);
    Expected expected;
    std::vector<std::size_t> places;
    for (std::size_t i = 1; i < read.columns.size(); ++i) {
        std::string name = read.columns[i];
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (std::ranges::find(known, name) == known.end() ||
            std::ranges::find(expected.columns, name) != expected.columns.end())
            continue;
        expected.columns.push_back(name);
        places.push_back(i);
    }
    std::string key = store.key;
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto keyAt = std::ranges::find(expected.columns, key);
    if (keyAt == expected.columns.end()) return {};
    const bool keyIsRowid = key == "id";
    const std::string write = fmt::format("INSERT OR REPLACE INTO {}({}) VALUES({})", store.table,
                                          listed(expected.columns, "\"{}\""), listed(expected.columns, "?"));
    for (const SqlRow& row : read.rows) {
        std::vector<SqlValue> values;
        for (const std::size_t place : places) values.push_back(row.cells[place]);
        SqlValue& value = values[keyAt - expected.columns.begin()];
        if (value == SqlValue() && keyIsRowid) value = row.cells[0];
        if (value == SqlValue()) continue;
        model.execute(write, values);
    }
    expected.rows =
        model.query(fmt::format("SELECT {} FROM {}", listed(expected.columns, "\"{}\""), store.table));
    return expected;
}

/// Every file of the folder whose name begins with the store's.
std::vector<fs::path> partsOf(const Store& store) {
    std::vector<fs::path> parts;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(engine::files::writable(store.name)).parent_path()))
        if (entry.path().filename().string().starts_with(store.name)) parts.push_back(entry.path());
    return parts;
}

/// A damaged file is in the folder as it was, with its log beside it under the same name.
void checkKept(const Store& store, const Files& damaged, bool hadLog, const std::string& log) {
    for (const fs::path& part : partsOf(store)) {
        if (readFile(part) != damaged.store) continue;
        if (!hadLog || readFile(part.string() + "-wal") == damaged.log) return;
    }
    fail("the damaged file is not kept as it was", log);
}

void checkRowsKept(Database& store, const Store& kind, const Expected& expected, const std::string& log) {
    const std::string find = fmt::format("SELECT 1 FROM {} WHERE {}", kind.table,
                                         listed(expected.columns, "\"{}\" IS ?", " AND "));
    for (const SqlRow& row : expected.rows)
        if (store.query(find, row.cells).empty()) {
            std::string cells;
            for (const SqlValue& cell : row.cells) cells += " " + cell.asText();
            fail(fmt::format("a row that reads is not kept:{}", cells), log);
        }
}

/// What the log says the copy holds, where it says it.
std::optional<int> rowsTold(const std::string& log) {
    static const std::regex told(R"((\d+) rows of it are kept)");
    std::smatch match;
    if (!std::regex_search(log, match, told)) return std::nullopt;
    return std::stoi(match[1]);
}

int rowsIn(Database& store) {
    int rows = 0;
    for (const SqlRow& table :
         store.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))
        for (const SqlRow& count : store.query(fmt::format("SELECT count(*) FROM \"{}\"", table[0].asText())))
            rows += count[0].asInt();
    return rows;
}

std::string captured;

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Store& store = kStores[data[0] & 1];
    const bool hasLog = (data[0] & 2) != 0;
    Files damaged = playedFiles(data[0] & 1);
    for (std::size_t at = 1; at + 4 <= size; at += 4) damage(damaged, data + at);

    fuzzing::clearWritable();
    const std::string path = fuzzing::plant(store.name, damaged.store);
    if (hasLog) fuzzing::plant(fmt::format("{}-wal", store.name), damaged.log);
    const fs::path plain = fs::path(path).parent_path() / "plain";
    fs::create_directories(plain);
    writeFile(plain / store.name, damaged.store);
    if (hasLog) writeFile(plain / fmt::format("{}-wal", store.name), damaged.log);
    const PlainRead read = readPlainly(plain / store.name, store);
    fs::remove_all(plain);
    const Expected expected = expectedOf(store, read);

    captured.clear();
    engine::setLogSink([](engine::LogLevel, std::string_view line) { (captured += line) += '\n'; });
    bool written = false;
    {
        Database opened(path, store.schema);
        opened.createTables();
        if (!read.sound) checkKept(store, damaged, hasLog, captured);
        checkRowsKept(opened, store, expected, captured);
        if (const std::optional<int> told = rowsTold(captured); told && *told != rowsIn(opened))
            fail("the log does not give the rows that the copy holds", captured);
        // Only a store that could not be set aside is left unwritten, and nothing here keeps one from that.
        written = opened.execute(store.write);
        if (!written) fail("a write after the open fails", captured);
    }
    {
        Database reopened(path, store.schema);
        reopened.createTables();
        if (reopened.query(store.readBack).empty())
            fail("a write after the open is not there after a reopen", captured);
    }
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}
