/*
 * Passes log lines to one replaceable sink and remembers which names were reported missing, with
 * one lock over both.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct Journal {
    // Recursive because `reportMissing` still holds it when `logError` locks it again.
    std::recursive_mutex mutex;
    LogSink sink;
    std::set<std::string> missing;
};

/// Never destroyed: worker threads may still log while the process exits.
Journal& journal() {
    static auto* const instance = new Journal;
    return *instance;
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(journal().mutex);
    journal().sink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(journal().mutex);
    if (journal().sink) {
        // The sink runs under the lock, so lines from several threads reach it one at a time.
        journal().sink(level, line);
    } else if (level == LogLevel::Error) {
        std::fputs(fmt::format("{}\n", line).c_str(), stderr);
    }
}

void reportMissing(std::string_view name) {
    const std::scoped_lock lock(journal().mutex);
    // `second` is true only for a new name, so repeats stay quiet.
    if (journal().missing.emplace(name).second) logError("missing: {}", name);
}

std::vector<std::string> missingResources() {
    const std::scoped_lock lock(journal().mutex);
    return {journal().missing.begin(), journal().missing.end()};
}

}  // namespace engine
