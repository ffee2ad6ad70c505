/*
 * Implements reference counting, the frame's pool of borrowed references, and timers that run as
 * scheduler jobs. Destroying an object ends its jobs and expires its weak pointers.
 */
#include "engine/core/Object.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Steps are summed in floating point; a timer is due when it is this close.
constexpr double kTimerTolerance = 1e-5;

int liveObjects = 0;

std::vector<Object*>& pool() {
    static auto* const objects = new std::vector<Object*>;
    return *objects;
}

// The filter refers to the caller's key, so it must not outlive the call it is passed to.
Scheduler::Filter timerWith(const TimerKey& key) {
    return [&key](const Job& job) { return job.kind == JobKind::Timer && job.key == key; };
}

}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    Scheduler::endAll(*this, [](const Job&) { return true; });
    --liveObjects;
}

void Object::release() {
    if (--references_ > 0) return;
    // Weak pointers must not lead into a destructor that is under way, nor may it start a second one.
    lifetime_.reset();
    // With one reference restored, a retain and release inside the destructor goes from 1 to 2 and
    // back, and never reaches zero.
    references_ = 1;
    delete this;
}

void Object::keepThisFrame() {
    retain();
    pool().push_back(this);
}

int Object::liveCount() {
    return liveObjects;
}

void Object::scheduleOnce(const char* name, float delay, std::function<void()> callback) {
    startTimer(name, delay, 1, [callback = std::move(callback)](float) { callback(); });
}

void Object::startTimer(const TimerKey& key, float interval, int times, std::function<void(float)> callback) {
    unschedule(key);
    // Zero times therefore only cancels the earlier timer.
    if (times == 0) return;
    auto advance = [interval, times, callback = std::move(callback), waited = 0.0](Job& job,
                                                                                   float seconds) mutable {
        waited += seconds;
        // At 60 steps a second an interval of 0.02 is not due after 0.0167 but is after 0.0333.
        if (waited + kTimerTolerance < interval) return;
        if (times != kForever && --times == 0) Scheduler::end(job);
        // The callback gets the whole time waited. Counting restarts from zero, so the overshoot
        // is not carried into the next interval.
        callback(static_cast<float>(std::exchange(waited, 0)));
    };
    Scheduler::get().start(*this, {.kind = JobKind::Timer, .key = key, .advance = std::move(advance)});
}

void Object::unschedule(const TimerKey& key) {
    Scheduler::endAll(*this, timerWith(key));
}

void Object::unscheduleAll() {
    Scheduler::endAll(*this, [](const Job& job) { return job.kind == JobKind::Timer; });
}

bool Object::isScheduled(const TimerKey& key) const {
    return Scheduler::count(*this, timerWith(key)) > 0;
}

bool Object::isResting() const {
    return director().isModal();
}

std::weak_ptr<void> Object::lifetime() const {
    // The token is made when first asked for, so objects without weak pointers do not pay for it.
    if (!lifetime_) lifetime_ = std::make_shared<char>();
    return lifetime_;
}

void drainPool() {
    while (!pool().empty()) {
        // A release may destroy an object whose destructor adds to the pool. The loop therefore
        // walks a detached list, and the outer one repeats until nothing is left.
        for (Object* object : std::exchange(pool(), {})) object->release();
    }
}

}  // namespace engine
