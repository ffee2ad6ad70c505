#pragma once

#include "puzzle/popups/PuzzlePopup.h"

/// The pause panel: home, continue and the switch between one tap and two.
class PStarOptionLayer : public PuzzlePopup {
public:
    static PStarOptionLayer* create(AbstractWindow* parent) { return make<PStarOptionLayer>(parent); }
    explicit PStarOptionLayer(AbstractWindow* parent);
    void onExit() override;

private:
    enum class Button { Home, Continue, TapMode, Sound, Restart };

    void obButtonClicked(Button button);
    void switchTapMode();
    void updateModeSwitch();
    void updateSoundSwitch();

    MenuItem* modeButton_ = nullptr;
    Sprite* soundOffMark_ = nullptr;
};
