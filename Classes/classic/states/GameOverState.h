#pragma once

#include "classic/hub/State.h"

/// The last words of a lost classic game, on the way back to the menu.
class GameOverState : public State {
public:
    void onEnter() override;
    void onUpdate(float seconds) override;
    void onExit() override;

private:
    std::string verdict() const;

    float secondsLeft_ = 0;
};
