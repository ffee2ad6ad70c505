#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

/// Ends the generator with a message.
[[noreturn]] inline void giveUp(std::string_view reason) {
    fmt::print(stderr, "{}\n", reason);
    std::exit(EXIT_FAILURE);
}

/// A generator's only argument: the folder that holds `assets` and `tests`.
inline std::filesystem::path outputRoot(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') giveUp(fmt::format("usage: {} ROOT", argv[0]));
    return argv[1];
}

/// Writes a whole file, making its folders first, or gives up.
inline void writeFile(const std::filesystem::path& path, std::string_view contents) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    if (!(file << contents).flush()) giveUp(fmt::format("cannot write {}", path.string()));
}
