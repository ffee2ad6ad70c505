#include "engine/core/GameThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

/// Never destroyed: worker threads may still post while the process exits.
Inbox& inbox() {
    static auto* const instance = new Inbox;
    return *instance;
}

std::vector<std::function<void()>> takeTasks() {
    const std::scoped_lock lock(inbox().mutex);
    return std::exchange(inbox().tasks, {});
}

}  // namespace

void postToGameThread(std::function<void()> task) {
    const std::scoped_lock lock(inbox().mutex);
    inbox().tasks.push_back(std::move(task));
}

void runPostedTasks() {
    for (const auto& task : takeTasks()) task();
}

}  // namespace engine
