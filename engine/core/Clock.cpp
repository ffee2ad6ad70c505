/*
 * Answers the time from a replaceable source, or from the system's clock while none is set.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {
namespace {

std::function<std::int64_t()> clockSource;

}  // namespace

std::int64_t wallClock() {
    return clockSource ? clockSource() : std::time(nullptr);
}

void setWallClock(std::function<std::int64_t()> source) {
    clockSource = std::move(source);
}

}  // namespace engine
