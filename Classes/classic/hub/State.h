#pragma once

#include "app/Prelude.h"

class MainLayer;

/// The hub's states, in the order they are added to its machine.
enum class StateId { None = -1, Menu, Stage, Play, Result, GameOver };

/// One screenful of the hub's behaviour. A state lives as long as the hub and is entered many times.
class State : public Object {
public:
    virtual void onEnter() = 0;
    virtual void onUpdate(float seconds) = 0;
    virtual void onExit() = 0;

protected:
    MainLayer* owner = nullptr;

private:
    friend class StateMachine;
};
