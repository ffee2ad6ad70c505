#pragma once

#include <functional>

namespace engine {

/// Runs `write` on the one writer thread, after everything given before it. It must own copies of what it
/// writes and hold no engine object.
void writeInBackground(std::function<void()> write);

/// Waits until every write given so far is done. The process does not exit before that either.
void finishWrites();

}  // namespace engine
