#pragma once

#include "app/Prelude.h"
#include "puzzle/popups/AbstractWindow.h"

/// What the pop-ups of the puzzle mode have in common.
class PuzzlePopup : public Layer, public AbstractWindow {
protected:
    explicit PuzzlePopup(AbstractWindow* parent) : AbstractWindow(parent) {}

    /// Gives the window below its input back and goes.
    void close() {
        coverParent(false);
        removeFromParent();
    }
};
