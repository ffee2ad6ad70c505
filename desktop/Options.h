#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

#include "engine/core/Platform.h"

namespace desktop {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// What the command line decides.
struct Options {
    std::optional<PixelSize> size;  ///< Of the frame; without one the program chooses.
    engine::DeviceLanguage language = engine::DeviceLanguage::English;
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    bool videos = true;
    bool verbose = false;
    std::optional<std::int64_t> clock;  ///< The driver's wall clock at start.
};

enum class Program { Game, Driver };

/// The options; or, after printing the help, the version or a complaint, the status to exit with.
std::variant<Options, int> parseOptions(Program program, int argc, const char* const* argv);

/// The assets that lie beside the running program, in a build folder or an installation.
std::filesystem::path bundledAssetFolder();

}  // namespace desktop
