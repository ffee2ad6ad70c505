#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

/// The key-value store, "settings.db" in the writable folder. It is read once, at first use, and a change
/// reaches the file at the next `flush`. For the game thread only.
namespace engine::settings {

bool has(std::string_view key);
bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
/// A count that play keeps between 0 and `most`, such as a balance, a number of uses or a stage reached. A
/// stored value outside that range was not written by play: a negative count is none, a larger one `most`.
int getCount(std::string_view key, int most, int fallback = 0);
/// The ceiling of a count that only the range of an int bounds.
inline constexpr int kLargestCount = std::numeric_limits<int>::max();
std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setBool(std::string_view key, bool value);
void setInt(std::string_view key, int value);
void setInt64(std::string_view key, std::int64_t value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);

/// Writes what has changed in one transaction; with no change it costs nothing. What could not be written is
/// tried again the next time.
bool flush();

/// Flushes and lets go of the file. The next use reads it again.
void close();

}  // namespace engine::settings
