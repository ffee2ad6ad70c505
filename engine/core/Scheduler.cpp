/*
 * Runs actions and timers from one list of heap-allocated jobs that the scheduler owns, while each
 * owner object holds plain pointers to its own. Ending a job only clears its owner and takes it
 * off the owner's list. The memory stays until sweep, so a job can end itself while it advances.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler& Scheduler::get() {
    static auto* const instance = new Scheduler;
    return *instance;
}

void Scheduler::start(Object& owner, Job job) {
    job.owner = &owner;
    jobs_.push_back(std::make_unique<Job>(std::move(job)));
    owner.jobs_.push_back(jobs_.back().get());
}

void Scheduler::step(float seconds) {
    // Taken once for both passes, so a timer that an action starts waits for the next step too.
    const std::size_t startedEarlier = jobs_.size();
    advanceAll(JobKind::Action, startedEarlier, seconds);
    advanceAll(JobKind::Timer, startedEarlier, seconds);
    sweep();
}

void Scheduler::end(Job& job) {
    if (Object* const owner = std::exchange(job.owner, nullptr)) std::erase(owner->jobs_, &job);
}

void Scheduler::endAll(Object& owner, const Filter& matches) {
    std::erase_if(owner.jobs_, [&](Job* job) {
        if (matches(*job)) job->owner = nullptr;
        return job->owner == nullptr;
    });
}

int Scheduler::count(const Object& owner, const Filter& matches) {
    return static_cast<int>(
        std::ranges::count_if(owner.jobs_, [&](const Job* job) { return matches(*job); }));
}

void Scheduler::advanceAll(JobKind kind, std::size_t count, float seconds) {
    // By index, since advance may start jobs and so reallocate jobs_; the Job itself stays put on
    // the heap.
    for (std::size_t i = 0; i < count; ++i) {
        Job& job = *jobs_[i];
        if (job.kind != kind || !job.owner || job.owner->isResting()) continue;
        const Ref<Object> owner = job.owner;
        job.advance(job, seconds);
    }
}

void Scheduler::sweep() {
    // What an ended job captured is destroyed only once the list is whole again: it may start jobs.
    std::vector<std::unique_ptr<Job>> ended;
    for (auto& job : jobs_) {
        if (!job->owner) ended.push_back(std::move(job));
    }
    std::erase(jobs_, nullptr);
}

}  // namespace engine
