#pragma once

#include <functional>

namespace engine {

/// Runs `task` on the game thread at the start of the next step. Safe on any thread.
void postToGameThread(std::function<void()> task);

/// Runs what has been posted so far, in order. The director calls it.
void runPostedTasks();

}  // namespace engine
