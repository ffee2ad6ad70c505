#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };
using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Where lines go. Without a sink errors go to standard error and the rest is dropped.
void setLogSink(LogSink sink);

/// Safe on any thread.
void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

/// Records, and logs the first time, a picture, sound or text that was needed and not found.
void reportMissing(std::string_view name);

/// Everything given to `reportMissing` so far, sorted.
std::vector<std::string> missingResources();

}  // namespace engine
