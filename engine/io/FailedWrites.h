#pragma once

#include <functional>

namespace engine {

/// Why a save is not kept.
enum class SaveTrouble {
    /// The disk refused it.
    Refused,
    /// What lies in its place could not be read, and is kept as it is rather than written over.
    Unreadable,
};

/// What the game does when saves first meet each trouble in a run, so that the player hears of it once. It
/// runs on the game thread, at the start of the step after the failure.
void onFirstFailedWrite(std::function<void(SaveTrouble)> handler);

/// Called wherever the disk refuses a save, on any thread. The save's own caller still handles the failure.
void reportFailedWrite();

/// Called wherever a save that is there cannot be read, on any thread.
void reportUnreadableSave();

/// Called wherever something that was there could not be read whole and is kept aside, on any thread.
void reportLostSave();

}  // namespace engine
