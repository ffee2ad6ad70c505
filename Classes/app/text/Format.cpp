#include "app/text/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/core/Log.h"

namespace {

/// Wider than any line of the game. A text that asks for a field of a billion characters would take seconds
/// and gigabytes to pad.
constexpr int kWidestField = 100;
/// What may stand between a placeholder's "%" and its conversion, besides the length.
constexpr std::string_view kFlagsWidthAndPrecision = "-+ #.0123456789";

/// Whether a placeholder's width or precision is past `kWidestField`.
bool asksForHugeField(std::string_view pattern) {
    for (std::size_t at = pattern.find('%'); at != std::string_view::npos; at = pattern.find('%', at + 1)) {
        for (int number = 0;
             ++at < pattern.size() && kFlagsWidthAndPrecision.find(pattern[at]) != std::string_view::npos;) {
            const bool isDigit = pattern[at] >= '0' && pattern[at] <= '9';
            number = isDigit ? number * 10 + (pattern[at] - '0') : 0;
            if (number > kWidestField) return true;
        }
    }
    return false;
}

}  // namespace

std::string formatArguments(const char* pattern, std::initializer_list<FormatArgument> arguments) {
    if (!pattern) return {};
    fmt::dynamic_format_arg_store<fmt::printf_context> values;
    for (const FormatArgument& argument : arguments) {
        std::visit([&](auto value) { values.push_back(value); }, argument.value);
    }
    try {
        if (!asksForHugeField(pattern))
            return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(values));
    } catch (const fmt::format_error&) {
        // Reported as a field too wide is.
    }
    engine::reportMissing(fmt::format("values for \"{}\"", pattern));
    return pattern;
}
