/*
 * Turns failures met on any thread into at most one handler call per kind of trouble, made on the
 * game thread.
 */
#include "engine/io/FailedWrites.h"

#include <atomic>

#include "engine/core/GameThread.h"

namespace engine {
namespace {

std::atomic<bool> refusalReported;
std::atomic<bool> unreadableReported;
/// Touched on the game thread only.
std::function<void(SaveTrouble)> firstFailure;

void report(std::atomic<bool>& reported, SaveTrouble trouble) {
    // Of several racing threads only one gets past, and the flag stays set even if no handler is
    // there to call.
    if (reported.exchange(true)) return;
    postToGameThread([trouble] {
        if (firstFailure) firstFailure(trouble);
    });
}

}  // namespace

void onFirstFailedWrite(std::function<void(SaveTrouble)> handler) {
    firstFailure = std::move(handler);
}

void reportFailedWrite() {
    report(refusalReported, SaveTrouble::Refused);
}

void reportUnreadableSave() {
    report(unreadableReported, SaveTrouble::Unreadable);
}

void reportLostSave() {
    // Shares one flag with unreadable saves, so whichever comes first silences the other.
    reportUnreadableSave();
}

}  // namespace engine
