#pragma once

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Reading JSON that may be of any shape. Nothing here throws: what is absent or of the wrong type gives the
/// fallback, and a number may also be written as text, as the servers do.

/// A null value when the text is not JSON, or not UTF-8.
Json::Value parseJson(std::string_view text);
/// A null value when the file is missing, cannot be read or is not JSON; a save that is not JSON is kept
/// aside before it is written over. A relative path is an asset.
Json::Value readJson(std::string_view path);
/// One line without blanks or a line feed.
std::string compactJson(const Json::Value& value);

/// A null value when `object` is no object or lacks the key.
const Json::Value& jsonMember(const Json::Value& object, std::string_view key);
/// The member if it is an array, else a null value, over which a loop does not run.
const Json::Value& jsonArray(const Json::Value& object, std::string_view key);

int jsonInt(const Json::Value& value, int fallback = 0);
std::int64_t jsonInt64(const Json::Value& value, std::int64_t fallback = 0);
/// A number comes back as its decimal text.
std::string jsonText(const Json::Value& value);

int jsonInt(const Json::Value& object, std::string_view key, int fallback = 0);
/// As `jsonInt` for what the game itself wrote, but a value that is there and is no whole number within an
/// int (one beyond it, a fraction, a text that is no number, a list) gives nothing, so that a reader can tell
/// it from 0 and refuse what holds it. A missing value gives the fallback.
std::optional<int> jsonIntIfWhole(const Json::Value& value, int fallback = 0);
std::optional<int> jsonIntIfWhole(const Json::Value& object, std::string_view key, int fallback = 0);
std::int64_t jsonInt64(const Json::Value& object, std::string_view key, std::int64_t fallback = 0);
std::string jsonText(const Json::Value& object, std::string_view key);
/// True for `true` and for any number but 0.
bool jsonBool(const Json::Value& object, std::string_view key, bool fallback = false);
