#pragma once

#include <functional>
#include <string_view>

#include "bench/Figures.h"
#include "desktop/Options.h"

namespace bench {

inline constexpr desktop::PixelSize kFrameSize{720, 1280};

/// Measures one run of the game, whose folders are open.
using Measurement = Results (*)(const desktop::Options&);

/// Runs it in a process of its own, since the game is full of process-wide state. Nothing if that fails.
std::optional<Results> launch(Measurement measure, const std::filesystem::path& dataFolder);

/// Ends the launch as failed.
[[noreturn]] void giveUp(std::string_view reason);

}  // namespace bench
