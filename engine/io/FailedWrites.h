#pragma once

#include <functional>

namespace engine {

/// What the game does when a save first fails in a run, so that the player hears of it once. It runs on the
/// game thread, at the start of the step after the failure.
void onFirstFailedWrite(std::function<void()> handler);

/// Called wherever the disk refuses a save, or a save that is there cannot be read, on any thread. The
/// save's own caller still handles the failure.
void reportFailedWrite();

}  // namespace engine
