#include "engine/io/FailedWrites.h"

#include <atomic>

#include "engine/core/GameThread.h"

namespace engine {
namespace {

std::atomic<bool> reported;
/// Touched on the game thread only.
std::function<void()> firstFailure;

}  // namespace

void onFirstFailedWrite(std::function<void()> handler) {
    firstFailure = std::move(handler);
}

void reportFailedWrite() {
    if (reported.exchange(true)) return;
    postToGameThread([] {
        if (firstFailure) firstFailure();
    });
}

}  // namespace engine
