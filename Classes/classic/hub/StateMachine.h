#pragma once

#include "classic/hub/State.h"

/// Holds the states by id and runs one of them. Any state may follow any other.
class StateMachine {
public:
    void addState(State* state, StateId id, MainLayer* owner);
    /// Unlike a change, makes the state current before entering it.
    void setInitislState(StateId id);
    /// The old state stays current until the new one's `onEnter` has returned.
    void changeState(StateId id);
    void update(float seconds);

    StateId getCurStateId() const { return currentId_; }
    State* current() const { return stateOf(currentId_); }

private:
    State* stateOf(StateId id) const;

    std::map<StateId, Ref<State>> states_;
    StateId currentId_ = StateId::None;
};
