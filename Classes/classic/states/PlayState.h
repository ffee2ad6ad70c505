#pragma once

#include "classic/hub/State.h"

/// The play of a classic stage, from the deal until no group is left.
class PlayState : public State {
public:
    void onEnter() override;
    void onUpdate(float seconds) override;
    void onExit() override;
};
