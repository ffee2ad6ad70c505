#include "engine/net/Jobs.h"

#include <map>
#include <thread>

#include "engine/core/GameThread.h"

namespace engine {
namespace {

struct Worker {
    std::function<void()> then;
    std::jthread thread;
};

/// Made at first use, and so destroyed, joining its threads, before what those threads rely on.
std::map<unsigned, Worker>& jobs() {
    static std::map<unsigned, Worker> running;
    return running;
}

void finish(unsigned id) {
    if (const auto job = jobs().extract(id)) job.mapped().then();
}

}  // namespace

void runJob(std::function<void(std::stop_token)> work, std::function<void()> then) {
    static unsigned lastId = 0;
    const unsigned id = ++lastId;
    jobs()[id] = {std::move(then), std::jthread([id, work = std::move(work)](std::stop_token stop) {
                      work(stop);
                      if (!stop.stop_requested()) postToGameThread([id] { finish(id); });
                  })};
}

void awaitJobs() {
    for (auto& [id, job] : jobs()) {
        if (job.thread.joinable()) job.thread.join();
    }
}

void cancelJobs() {
    for (auto& [id, job] : jobs()) job.thread.request_stop();
    jobs().clear();
}

}  // namespace engine
