#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// One value for `formatText`. A null text counts as empty.
struct FormatArgument {
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number)
        : value(static_cast<long long>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}

    std::variant<long long, double, std::string_view> value;
};

std::string formatArguments(const char* pattern, std::initializer_list<FormatArgument> arguments);

/// A checked printf, for patterns that come from data. A null pattern gives the empty text, and one that does
/// not suit the values is reported and comes back as it is. Patterns in code go to `fmt::format`.
template <class... Values>
std::string formatText(const char* pattern, const Values&... values) {
    return formatArguments(pattern, {FormatArgument(values)...});
}
