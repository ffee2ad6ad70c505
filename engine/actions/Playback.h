#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// One run of an action on a node. It starts at the first `advanceTo` and ends exactly once.
class Playback {
public:
    Playback(Action action, Node& node) : action_(std::move(action)), node_(&node) {}

    /// Returns whether the action is over.
    bool advanceTo(double elapsed);
    double duration() const { return action_.duration(); }

private:
    Action action_;
    Node* node_;
    Action::Run run_;
    bool over_ = false;
};

}  // namespace engine
