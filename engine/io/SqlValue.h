#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// One cell of a table, or one value bound to a "?". It converts as SQL does: text that is no number is 0.
class SqlValue {
public:
    using Stored = std::variant<std::monostate, std::int64_t, double, std::string>;

    SqlValue() = default;
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> SqlValue(T number)
        : stored_(static_cast<std::int64_t>(number)) {}
    SqlValue(double number) : stored_(number) {}
    SqlValue(std::string text) : stored_(std::move(text)) {}
    SqlValue(std::string_view text) : stored_(std::string(text)) {}
    SqlValue(const char* text) : stored_(std::string(text)) {}

    bool asBool() const { return asInt64() != 0; }
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    std::string asText() const;

    const Stored& stored() const { return stored_; }
    bool operator==(const SqlValue&) const = default;

private:
    Stored stored_;
};

/// One row of a result. A column that the table lacks reads as NULL, that is as 0 or as empty text.
struct SqlRow {
    std::vector<SqlValue> cells;

    const SqlValue& operator[](std::size_t column) const;
};

}  // namespace engine
