#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// A change to a node over time. An action is a value that holds no running state, so one action
/// may be kept and run again, or on many nodes at once. `engine::act` has the usual ones.
class Action {
public:
    /// Brings the node to its state at that many seconds from the start.
    using Run = std::function<void(double elapsed)>;
    /// Called when the action's turn comes, which is when a relative action takes its base.
    using Start = std::function<Run(Node&)>;

    /// Takes no time and does nothing.
    Action();
    Action(double duration, Start start);

    double duration() const { return duration_; }
    Run start(Node& node) const { return (*start_)(node); }

private:
    double duration_ = 0;
    std::shared_ptr<const Start> start_;
};

}  // namespace engine
