#include "engine/actions/Playback.h"

#include <algorithm>

namespace engine {
namespace {

/// Durations are summed in floating point; an action is over when it is this close to its end.
constexpr double kTolerance = 1e-5;

}  // namespace

bool Playback::advanceTo(double elapsed) {
    if (over_) return true;
    if (!run_) run_ = action_.start(*node_);
    over_ = std::max(elapsed, 0.0) + kTolerance >= duration();
    run_(over_ ? duration() : std::max(elapsed, 0.0));
    return over_;
}

}  // namespace engine
