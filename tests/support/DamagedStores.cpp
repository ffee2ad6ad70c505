#include "tests/support/DamagedStores.h"

#include <fmt/format.h>

#include <string>
#include <utility>

void loseTheKeysOf(engine::Database& store, std::string_view table) {
    store.execute("CREATE TABLE lost_keys_elsewhere(key TEXT PRIMARY KEY, value)");
    store.execute("INSERT INTO lost_keys_elsewhere VALUES('elsewhere', 1)");
    const std::string ours = fmt::format("sqlite_autoindex_{}_1", table);
    const std::string theirs = "sqlite_autoindex_lost_keys_elsewhere_1";
    const auto rootOf = [&](const std::string& index) {
        return store.query("SELECT rootpage FROM sqlite_master WHERE name = ?", {index}).at(0)[0];
    };
    const engine::SqlValue ourRoot = rootOf(ours);
    const engine::SqlValue theirRoot = rootOf(theirs);
    store.execute("PRAGMA writable_schema = ON");
    for (const auto& [index, root] : {std::pair{ours, theirRoot}, {theirs, ourRoot}})
        store.execute("UPDATE sqlite_master SET rootpage = ? WHERE name = ?", {root, index});
    store.execute("PRAGMA writable_schema = OFF");
}
