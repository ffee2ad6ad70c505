/*
 * Keeps the start and leave functions behind shared pointers to const, so copies of an action
 * share them and `leaving` alters only its copy.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

Action::Action() : Action(0, [](Node&) -> Run { return [](double) {}; }) {}

Action::Action(double duration, Start start)
    : duration_(std::max(0.0, duration)), start_(std::make_shared<const Start>(std::move(start))) {}

Action Action::leaving(Leave leave) const {
    Action action = *this;
    action.leave_ = std::make_shared<const Leave>(std::move(leave));
    return action;
}

}  // namespace engine
