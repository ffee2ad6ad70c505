/*
 * Runs queued writes in order on a single thread, which starts when work arrives and ends when the
 * queue is empty. One mutex guards the queue, the busy flag and the thread handle, but is not held
 * while a write runs.
 */
#include "engine/io/Writer.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

/// Its thread runs only while there is something to write.
class Writer {
public:
    Writer() { std::atexit(finishWrites); }

    void add(std::function<void()> write) {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(write));
        if (busy_) return;
        busy_ = true;
        // Assigning joins the previous thread. That cannot deadlock under the lock, since that
        // thread cleared busy_ in its last use of the mutex.
        thread_ = std::jthread([this] { run(); });
    }

    // Must not be called from within a write: busy_ would stay true and the wait never end.
    void finish() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !busy_; });
        thread_ = {};
    }

private:
    void run() {
        while (const auto write = next()) write();
    }

    std::function<void()> next() {
        const std::scoped_lock lock(mutex_);
        if (queue_.empty()) {
            busy_ = false;
            idle_.notify_all();
            return {};
        }
        auto write = std::move(queue_.front());
        queue_.pop_front();
        return write;
    }

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    std::jthread thread_;
};

/// Never destroyed, since a database that closes during the exit still waits for it.
Writer& writer() {
    static auto* const instance = new Writer;
    return *instance;
}

}  // namespace

void writeInBackground(std::function<void()> write) {
    // An empty function is how next tells run to stop; queued, it would end the thread with busy_
    // still true.
    if (write) writer().add(std::move(write));
}

void finishWrites() {
    writer().finish();
}

}  // namespace engine
