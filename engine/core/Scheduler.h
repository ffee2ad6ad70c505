#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

enum class JobKind { Action, Timer };

/// A timer or a running action. It does not keep its owner alive: it ends when the owner does.
struct Job {
    JobKind kind = JobKind::Timer;
    TimerKey key;
    int tag = 0;
    /// An action that says where it leaves its node.
    bool moves = false;
    std::function<void(Job&, float seconds)> advance;
    /// Null once the job has ended.
    Object* owner = nullptr;
};

/// Steps every action and then every timer, each in the order they were started.
class Scheduler {
public:
    using Filter = std::function<bool(const Job&)>;

    static Scheduler& get();

    /// A job first advances in the step after the one that started it.
    void start(Object& owner, Job job);
    void step(float seconds);
    /// Frees the jobs that have ended. Every step does.
    void sweep();

    static void end(Job& job);
    static void endAll(Object& owner, const Filter& matches);
    static int count(const Object& owner, const Filter& matches);

private:
    void advanceAll(JobKind kind, std::size_t count, float seconds);

    std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace engine
