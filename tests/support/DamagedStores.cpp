/*
 * Damages SQLite stores for tests. Two of the functions edit `sqlite_master` over an open
 * connection, which SQLite allows only while `writable_schema` is on. The third changes a single
 * byte in the file itself and so needs the store closed.
 */
#include "tests/support/DamagedStores.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

void loseTheKeysOf(engine::Database& store, std::string_view table) {
    // A text primary key gets an automatic index with a root page of its own, which is what the
    // swap needs. An INTEGER PRIMARY KEY would have none, and that holds for `table` too.
    store.execute("CREATE TABLE lost_keys_elsewhere(key TEXT PRIMARY KEY, value)");
    store.execute("INSERT INTO lost_keys_elsewhere VALUES('elsewhere', 1)");
    const std::string ours = fmt::format("sqlite_autoindex_{}_1", table);
    const std::string theirs = "sqlite_autoindex_lost_keys_elsewhere_1";
    const auto rootOf = [&](const std::string& index) {
        return store.query("SELECT rootpage FROM sqlite_master WHERE name = ?", {index}).at(0)[0];
    };
    // Both roots are read before either is written. With roots 3 and 6, the first update leaves 6
    // in both entries, and the 3 would be lost.
    const engine::SqlValue ourRoot = rootOf(ours);
    const engine::SqlValue theirRoot = rootOf(theirs);
    store.execute("PRAGMA writable_schema = ON");
    for (const auto& [index, root] : {std::pair{ours, theirRoot}, {theirs, ourRoot}})
        store.execute("UPDATE sqlite_master SET rootpage = ? WHERE name = ?", {root, index});
    // From now on this connection, too, looks for the keys where they are not.
    store.execute("PRAGMA writable_schema = RESET");
}

void rewriteTheSchema(engine::Database& store, std::string_view column, std::string_view from,
                      std::string_view to) {
    store.execute("PRAGMA writable_schema = ON");
    store.execute(fmt::format("UPDATE sqlite_master SET {0} = replace({0}, ?, ?)", column),
                  {std::string(from), std::string(to)});
    // Unlike RESET, OFF does not reread the schema: this connection keeps the one it has parsed,
    // and one opened later meets the change.
    store.execute("PRAGMA writable_schema = OFF");
}

void shareTheRowidOf(const std::string& path, std::string_view key) {
    constexpr std::size_t kPageSize = 4096;
    constexpr char kTableLeaf = 0x0D;
    constexpr char kTwoColumnsHeader = 3;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A cell of such a row: its length, its rowid, the header's length, the types of the key and the value,
    // and then the key.
    const char keyType = static_cast<char>(2 * key.size() + 13);
    for (std::size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1)) {
        // Rounds down to the page's start: 9000 / 4096 * 4096 is 8192. The first page is special,
        // as its type follows the file's 100-byte header.
        const std::size_t page = at / kPageSize * kPageSize;
        const char pageType = bytes[page == 0 ? 100 : page];
        // The key also stands in index pages and perhaps inside values, so the bytes before it
        // must fit a row's cell. A key of 5 bytes has the type 2 * 5 + 13 = 23.
        if (at < 5 || pageType != kTableLeaf || bytes[at - 3] != kTwoColumnsHeader ||
            bytes[at - 2] != keyType)
            continue;
        // Opened for reading too, because writing alone would truncate the file.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(at - 4));
        file.put(static_cast<char>(bytes[at - 4] + 1));
        return;
    }
    ADD_FAILURE() << "no row of " << key << " in " << path;
}
