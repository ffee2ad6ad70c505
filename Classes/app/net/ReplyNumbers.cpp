#include "app/net/ReplyNumbers.h"

#include <charconv>
#include <optional>

#include "app/storage/Json.h"

namespace {

/// Nothing unless the whole text is a whole number; an empty text is 0, as a missing number is.
std::optional<std::int64_t> wholeNumberIn(std::string_view text) {
    if (text.empty()) return 0;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

int ReplyNumbers::read(const Json::Value& object, std::string_view key, ReplyRange range) {
    const Json::Value& member = jsonMember(object, key);
    if (member.isString()) return read(member.asString(), range);
    if (member.isNull()) return checked(0, range);
    // A number beyond 64 bits, or a fraction, is no whole number either.
    if (member.isNumeric())
        return checked(member.isInt64() ? std::optional(member.asInt64()) : std::nullopt, range);
    return checked(std::nullopt, range);
}

int ReplyNumbers::read(std::string_view text, ReplyRange range) {
    return checked(wholeNumberIn(text), range);
}

int ReplyNumbers::checked(std::optional<std::int64_t> number, ReplyRange range) {
    if (number && range.holds(*number)) return static_cast<int>(*number);
    allInRange_ = false;
    return 0;
}
