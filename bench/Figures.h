#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

namespace bench {

/// Something that is measured, and the most that it may be.
struct Figure {
    /// The name of its counter.
    const char* key;
    const char* title;
    const char* unit;
    std::optional<double> target;
};

/// Values by the key of their figure.
using Results = std::map<std::string, double>;

inline constexpr Figure kStepP99{"step_p99_ms", "logic step, 99th percentile", "ms", 0.25};
inline constexpr Figure kStepCpuP99{"step_cpu_p99_ms", "  in processor time", "ms"};
inline constexpr Figure kSlowestStep{"step_max_ms", "slowest step", "ms", 8};
/// Input, step, upload and draw: what a player waits for.
inline constexpr Figure kSlowestFrame{"frame_max_ms", "slowest whole frame", "ms", 33};
/// Drawn again at once: what of that frame was the GL's on a machine as busy as it was then.
inline constexpr Figure kSlowestFrameBare{"frame_max_bare_ms", "  the same, drawn bare", "ms"};
inline constexpr Figure kFrameToBare{"frame_to_bare", "whole frame against bare GL", "x", 1.2};
inline constexpr Figure kFrame{"frame_ms", "  whole frame, mean", "ms"};
inline constexpr Figure kDrawCalls{"draw_calls", "draw calls", "", 40};
inline constexpr Figure kStart{"start_ms", "work until the menu is drawn", "ms", 200};
inline constexpr Figure kStartCpu{"start_cpu_ms", "  in processor time", "ms"};
inline constexpr Figure kContext{"context_ms", "  of which opening GL", "ms"};
/// Where GL is drawn in software, the driver compiles its shaders in these.
inline constexpr Figure kFirstFrames{"first_frames_ms", "  of which drawing two frames", "ms"};
inline constexpr Figure kGameStart{"game_start_ms", "  the rest, the game's own", "ms"};
inline constexpr Figure kTextures{"textures_mb", "textures at the end", "MB", 64};
inline constexpr Figure kMostTextures{"textures_max_mb", "textures at their most", "MB", 64};
/// Under this a process monitor shows 0.0.
inline constexpr Figure kIdleLoad{"load_percent", "share of one processor", "%", 0.05};
/// The window shows a screen where only ornaments move. A quarter of the 45 % that it took while the window
/// drew every frame.
inline constexpr Figure kMenuLoad{"menu_load_percent", "share of one processor", "%", 11};
/// The window shows a screen where nothing moves.
inline constexpr Figure kRestingLoad{"resting_load_percent", "share of one processor", "%", 2};

/// A screen at rest with no pop-up up, logic alone: what every step costs whatever it shows.
inline constexpr Figure kRestingStep{"resting_step_us", "logic step at rest, median", "µs"};
inline constexpr Figure kRestingStepCpu{"resting_step_cpu_us", "  in processor time", "µs"};

/// In the order of the table.
inline constexpr std::array kFigures{
    kStepP99,      kStepCpuP99, kSlowestStep, kSlowestFrame, kSlowestFrameBare, kFrameToBare,   kFrame,
    kDrawCalls,    kStart,      kStartCpu,    kContext,      kFirstFrames,      kGameStart,     kTextures,
    kMostTextures, kIdleLoad,   kMenuLoad,    kRestingLoad,  kRestingStep,      kRestingStepCpu};

}  // namespace bench
