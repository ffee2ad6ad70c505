/*
 * Keeps the hub's states by id and passes updates to the current one. States have to be added
 * before setInitislState() names the first, and that call has to come before any change or update,
 * because these call straight through the state they look up.
 */
#include "classic/hub/StateMachine.h"

void StateMachine::addState(State* state, StateId id, MainLayer* owner) {
    state->owner = owner;
    states_[id] = state;
}

void StateMachine::setInitislState(StateId id) {
    currentId_ = id;
    current()->onEnter();
}

void StateMachine::changeState(StateId id) {
    // Changing to the current state does nothing: it is neither left nor entered again.
    if (id == currentId_) return;
    current()->onExit();
    stateOf(id)->onEnter();
    currentId_ = id;
}

void StateMachine::update(float seconds) {
    current()->onUpdate(seconds);
}

State* StateMachine::stateOf(StateId id) const {
    const auto found = states_.find(id);
    return found == states_.end() ? nullptr : found->second.get();
}
