#pragma once

#include "puzzle/popups/PuzzlePopup.h"

/// Trades puzzle stars for lucky stars and props. It belongs over the stage select, which has no button for
/// it.
class puzzleExchange : public PuzzlePopup {
public:
    static puzzleExchange* create(AbstractWindow* parent) { return make<puzzleExchange>(parent); }
    explicit puzzleExchange(AbstractWindow* parent);

private:
    void addRow(Node* panel, int index);
    void AlertOkClicked(MenuItem* button);
};
