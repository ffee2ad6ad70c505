/*
 * Keeps the settings in a map in memory and writes only changed keys back to the database. The
 * store opens at the first read or write of a setting; getters then read the map, while setters
 * change it and mark the key. flush writes the marked keys unless a batch is open, and the end of
 * the outermost batch flushes. The store and the batch count are shared by the functions here
 * without a lock.
 */
#include "engine/io/Settings.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsBatch.h"

namespace engine::settings {
namespace {

// The value column has no type, so SQLite keeps an integer, a real or a text as it was bound, and
// the comparison in set still matches after a reload.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";

class Store {
public:
    Store() {
        database_.createTables();
        for (const SqlRow& row : database_.query("SELECT key, value FROM settings")) {
            values_.emplace(row[0].asText(), row[1]);
        }
    }

    ~Store() { flush(); }

    const SqlValue* find(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }

    void set(std::string_view key, SqlValue value) {
        // Equality covers the kind as well: an integer 1 and a real 1.0 differ, so that change is
        // written.
        if (const SqlValue* old = find(key); old && *old == value) return;
        values_.insert_or_assign(std::string(key), std::move(value));
        changed_.emplace(key);
    }

    bool flush() {
        if (changed_.empty()) return true;
        std::vector<SqlStatement> writes;
        for (const std::string& key : changed_) {
            writes.push_back(
                {"INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)", {key, values_[key]}});
        }
        if (!database_.executeAll(writes)) return false;
        changed_.clear();
        return true;
    }

private:
    Database database_{files::writable("settings.db"), {kCreateTable}};
    std::map<std::string, SqlValue, std::less<>> values_;
    std::set<std::string> changed_;
};

std::optional<Store> opened;
int openBatches = 0;

Store& store() {
    return opened ? *opened : opened.emplace();
}

}  // namespace

bool has(std::string_view key) {
    return store().find(key) != nullptr;
}

bool getBool(std::string_view key, bool fallback) {
    const SqlValue* value = store().find(key);
    return value ? value->asBool() : fallback;
}

int getInt(std::string_view key, int fallback) {
    const SqlValue* value = store().find(key);
    return value ? value->asInt() : fallback;
}

int getCount(std::string_view key, int most, int fallback) {
    const SqlValue* value = store().find(key);
    // Clamped in 64 bits before the cast: with most at 100, a stored 5000000000 gives 100 and -3
    // gives 0. The fallback is clamped too, and most must not be negative.
    return static_cast<int>(std::clamp<std::int64_t>(value ? value->asInt64() : fallback, 0, most));
}

std::int64_t getInt64(std::string_view key, std::int64_t fallback) {
    const SqlValue* value = store().find(key);
    return value ? value->asInt64() : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const SqlValue* value = store().find(key);
    return value ? static_cast<float>(value->asDouble()) : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const SqlValue* value = store().find(key);
    return value ? value->asText() : std::string(fallback);
}

void setBool(std::string_view key, bool value) {
    store().set(key, value);
}

void setInt(std::string_view key, int value) {
    store().set(key, value);
}

void setInt64(std::string_view key, std::int64_t value) {
    store().set(key, value);
}

void setFloat(std::string_view key, float value) {
    store().set(key, static_cast<double>(value));
}

void setString(std::string_view key, std::string_view value) {
    store().set(key, value);
}

bool flush() {
    // True can also mean that a batch holds the write back or that no store is open; flushing does
    // not open one.
    return openBatches > 0 || !opened || opened->flush();
}

Batch::Batch() {
    ++openBatches;
}

Batch::~Batch() {
    // Counted down first, or this very batch would hold back the flush below.
    --openBatches;
    flush();
}

void close() {
    opened.reset();
}

}  // namespace engine::settings
