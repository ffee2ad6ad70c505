#include "engine/net/Jobs.h"

#include <map>
#include <system_error>
#include <thread>

#include "engine/core/GameThread.h"
#include "engine/core/Log.h"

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

/// No exception leaves a worker: it would end the program. Work that fails is logged, and its outcome applied
/// all the same, with what the work had made of its result.
void doWork(unsigned id, const std::function<void(std::stop_token)>& work, const std::stop_token& stop) {
    try {
        work(stop);
    } catch (const std::exception& error) {
        logError("a job failed: {}", error.what());
    }
    if (!stop.stop_requested()) postToGameThread([id] { finish(id); });
}

}  // namespace

void runJob(std::function<void(std::stop_token)> work, std::function<void()> then) {
    static unsigned lastId = 0;
    const unsigned id = ++lastId;
    Worker& worker = jobs()[id];
    worker.then = std::move(then);
    try {
        worker.thread = std::jthread([id, work](std::stop_token stop) { doWork(id, work, stop); });
    } catch (const std::system_error& error) {
        // Short of threads or of memory for one: the work is done here, at once.
        logError("no thread for a job ({}): it is done on the game thread", error.what());
        doWork(id, work, std::stop_token());
    }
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
