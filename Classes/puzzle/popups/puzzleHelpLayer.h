#pragma once

#include "puzzle/popups/PuzzlePopup.h"

/// The page that explains the goal and the three props.
class puzzleHelpLayer : public PuzzlePopup {
public:
    static puzzleHelpLayer* create(AbstractWindow* parent) { return make<puzzleHelpLayer>(parent); }
    explicit puzzleHelpLayer(AbstractWindow* parent);

private:
    void AlertOkClicked();
};
