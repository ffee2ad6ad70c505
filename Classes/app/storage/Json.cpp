/*
 * Parses JSON and reads values from it without trusting their shape. The readers that take a key
 * look the member up with `jsonMember`, which gives a shared null value for an absent one, and
 * pass it to the reader that takes a value. `jsonInt` and `jsonBool` both rest on `jsonInt64`,
 * while `jsonIntIfWhole` is the strict one that tells bad input from a missing value.
 */
#include "app/storage/Json.h"

#include <charconv>

#include "app/Prelude.h"

namespace {

/// The length of the character that a byte leads, or 0 for one that leads none.
std::size_t leadLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xC3 starts with 110 and leads two bytes,
    // while 0x80 starts with 10, can only follow, and gives 0.
    if (lead < 0x80) return 1;
    if (lead >> 5 == 0x6) return 2;
    if (lead >> 4 == 0xE) return 3;
    return lead >> 3 == 0x1E ? 4 : 0;
}

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = leadLength(static_cast<unsigned char>(text[at]));
        // The second test catches a character cut off by the end of the text, and keeps `follows`
        // within bounds.
        if (length == 0 || at + length > text.size()) return false;
        const auto follows = [&](std::size_t k) {
            return (static_cast<unsigned char>(text[at + k]) & 0xC0) == 0x80;
        };
        for (std::size_t k = 1; k < length; ++k) {
            if (!follows(k)) return false;
        }
        at += length;
    }
    return true;
}

}  // namespace

Json::Value parseJson(std::string_view text) {
    // JSON is UTF-8, also inside its texts: a byte that damage made into none is no JSON.
    if (!isUtf8(text)) return {};
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value value;
    // The parser reports most errors by returning false, but throws when values are nested too
    // deeply.
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception& tooDeep) {
        logInfo("not JSON: {}", tooDeep.what());
    }
    return {};
}

Json::Value readJson(std::string_view path) {
    const files::Contents file = files::load(path);
    Json::Value value = parseJson(file.bytes);
    // A missing file gives null too, so only one that was read in full is kept aside.
    if (file.reading == files::Reading::Done && value.isNull()) files::keepBeforeReplacing(path);
    return value;
}

std::string compactJson(const Json::Value& value) {
    Json::StreamWriterBuilder style;
    style["indentation"] = "";
    style["emitUTF8"] = true;
    return Json::writeString(style, value);
}

const Json::Value& jsonMember(const Json::Value& object, std::string_view key) {
    // `find` accepts only an object or null, hence the check; unlike `[]`, it never adds the key.
    const Json::Value* member =
        object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return member ? *member : Json::Value::nullSingleton();
}

const Json::Value& jsonArray(const Json::Value& object, std::string_view key) {
    const Json::Value& member = jsonMember(object, key);
    return member.isArray() ? member : Json::Value::nullSingleton();
}

int jsonInt(const Json::Value& value, int fallback) {
    // Going through 64 bits lets 3000000000 be seen as too large and give the fallback, not a
    // wrapped number.
    const std::int64_t number = jsonInt64(value, fallback);
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

std::int64_t jsonInt64(const Json::Value& value, std::int64_t fallback) {
    // Just below 2^63, about 9.22e18, so the conversion of a double cannot overflow. A fraction is
    // cut: 2.7 gives 2.
    constexpr double kLimit = 9e18;
    if (value.isInt64() || value.isBool()) return value.asInt64();
    if (value.isDouble() && std::abs(value.asDouble()) < kLimit) return value.asInt64();
    const std::string text = value.isString() ? value.asString() : "";
    std::int64_t number = fallback;
    // `from_chars` leaves `number` alone when there are no leading digits or they overflow, so
    // "abc" gives the fallback; "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::optional<int> jsonIntIfWhole(const Json::Value& value, int fallback) {
    if (value.isNull()) return fallback;
    if (value.isInt() || value.isBool()) return value.asInt();
    const std::string text = value.isString() ? value.asString() : "";
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12abc" stops early and gives nothing, as do an empty text
    // and every type that left `text` empty.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

std::string jsonText(const Json::Value& value) {
    return value.isString() || value.isNumeric() ? value.asString() : "";
}

int jsonInt(const Json::Value& object, std::string_view key, int fallback) {
    return jsonInt(jsonMember(object, key), fallback);
}

std::int64_t jsonInt64(const Json::Value& object, std::string_view key, std::int64_t fallback) {
    return jsonInt64(jsonMember(object, key), fallback);
}

std::optional<int> jsonIntIfWhole(const Json::Value& object, std::string_view key, int fallback) {
    return jsonIntIfWhole(jsonMember(object, key), fallback);
}

std::string jsonText(const Json::Value& object, std::string_view key) {
    return jsonText(jsonMember(object, key));
}

bool jsonBool(const Json::Value& object, std::string_view key, bool fallback) {
    return jsonInt64(object, key, fallback) != 0;
}
