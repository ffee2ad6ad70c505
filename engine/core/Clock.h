#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Logic always advances by this much, whatever the display's rate.
inline constexpr float kStepSeconds = 1.0F / 60;

/// Seconds since 1970. Nothing else reads the device's clock. Safe on any thread.
std::int64_t wallClock();

/// Makes `wallClock` answer from `source`; an empty function gives the device's clock back.
/// Call it before other threads start.
void setWallClock(std::function<std::int64_t()> source);

}  // namespace engine
