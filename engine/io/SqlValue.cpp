/*
 * Converts a stored SQL value to the type the caller asks for and reports no errors: integers out
 * of range are clamped, and NULL reads as 0 or as empty text.
 */
#include "engine/io/SqlValue.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {

int SqlValue::asInt() const {
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), INT_MIN, INT_MAX));
}

std::int64_t SqlValue::asInt64() const {
    // A little under 2^63, about 9.22e18, because casting a double beyond the range of int64 is
    // undefined.
    constexpr double kLimit = 9e18;
    // Integers do not pass through a double, which would turn 9007199254740993 into
    // 9007199254740992.
    if (const auto* whole = std::get_if<std::int64_t>(&stored_)) return *whole;
    // Only the whole number at the start of the text counts: "12.7" gives 12.
    if (const auto* text = std::get_if<std::string>(&stored_))
        return std::strtoll(text->c_str(), nullptr, 10);
    const double real = asDouble();
    return std::isnan(real) ? 0 : static_cast<std::int64_t>(std::clamp(real, -kLimit, kLimit));
}

double SqlValue::asDouble() const {
    if (const auto* real = std::get_if<double>(&stored_)) return *real;
    if (const auto* whole = std::get_if<std::int64_t>(&stored_)) return static_cast<double>(*whole);
    if (const auto* text = std::get_if<std::string>(&stored_)) return std::strtod(text->c_str(), nullptr);
    return 0;
}

std::string SqlValue::asText() const {
    if (const auto* text = std::get_if<std::string>(&stored_)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&stored_)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&stored_)) return fmt::format("{}", *real);
    return {};
}

const SqlValue& SqlRow::operator[](std::size_t column) const {
    // Static, so that the returned reference outlives the call.
    static const SqlValue kNull;
    return column < cells.size() ? cells[column] : kNull;
}

}  // namespace engine
