#pragma once

#include <functional>
#include <memory>
#include <stop_token>

/// Slow work on a thread of its own, with the outcome applied on the game thread. All of this is called from
/// the game thread.
namespace engine {

/// `work` may touch only what it owns. `then` never leaves the game thread, so it may hold engine objects.
void runJob(std::function<void(std::stop_token)> work, std::function<void()> then);

/// The same, handing the result of `work` to `apply`.
template <class Result>
void runJob(std::function<Result(std::stop_token)> work, std::function<void(const Result&)> apply) {
    const auto result = std::make_shared<Result>();
    runJob([result, work = std::move(work)](std::stop_token stop) { *result = work(stop); },
           [result, apply = std::move(apply)] { apply(*result); });
}

/// Waits for the running jobs; their outcomes are applied at the next step.
void awaitJobs();

/// Stops the running jobs and drops every outcome that has not been applied.
void cancelJobs();

}  // namespace engine
