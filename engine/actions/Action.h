#pragma once

#include <functional>
#include <memory>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

/// Where a node stands: what the motions change.
struct Pose {
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    int opacity = kOpaque;
    bool operator==(const Pose&) const = default;
};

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

    /// Takes a pose to where the action leaves a node that it starts from there. An action that does
    /// not say leaves the pose as it is.
    using Leave = std::function<void(Pose&)>;
    Action leaving(Leave leave) const;
    void leave(Pose& pose) const {
        if (leave_) (*leave_)(pose);
    }
    /// Whether it says where it leaves the node.
    bool moves() const { return leave_ != nullptr; }

private:
    double duration_ = 0;
    std::shared_ptr<const Start> start_;
    std::shared_ptr<const Leave> leave_;
};

}  // namespace engine
