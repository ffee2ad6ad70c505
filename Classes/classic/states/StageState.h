#pragma once

#include "classic/hub/State.h"

/// The intro of a classic stage: its number and its target sweep across the empty board.
class StageState : public State {
public:
    void onEnter() override;
    void onUpdate(float seconds) override;
    void onExit() override;

private:
    void showTargetScore();
    void sweepAcross(Words text, float y, float scale, float restSeconds);

    float secondsLeft_ = 0;
};
