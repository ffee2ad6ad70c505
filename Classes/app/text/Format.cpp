#include "app/text/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/core/Log.h"

std::string formatArguments(const char* pattern, std::initializer_list<FormatArgument> arguments) {
    if (!pattern) return {};
    fmt::dynamic_format_arg_store<fmt::printf_context> values;
    for (const FormatArgument& argument : arguments) {
        std::visit([&](auto value) { values.push_back(value); }, argument.value);
    }
    try {
        return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(values));
    } catch (const fmt::format_error&) {
        engine::reportMissing(fmt::format("values for \"{}\"", pattern));
        return pattern;
    }
}
