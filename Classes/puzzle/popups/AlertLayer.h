#pragma once

#include "puzzle/popups/PuzzlePopup.h"

enum class AlertMode {
    Plain,
    /// Asks for an interstitial when it has been left open for a while.
    Timed,
};

/// A message with one button.
class AlertLayer : public PuzzlePopup {
public:
    static AlertLayer* create(AbstractWindow* parent, Words message, AlertMode mode) {
        return make<AlertLayer>(parent, std::move(message), mode);
    }
    AlertLayer(AbstractWindow* parent, Words message, AlertMode mode);

private:
    void AlertOkClicked();
    void askForInterstitial();
};
