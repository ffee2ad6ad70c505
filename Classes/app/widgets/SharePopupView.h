#pragma once

#include "app/Prelude.h"

/// The invitation to share a high score. No screen of this edition opens it, and its two networks' buttons
/// lead nowhere. It holds the hub's input lock from its creation until it leaves the stage.
class SharePopupView : public Layer {
public:
    /// Null while the hub's input is locked.
    static SharePopupView* create();
    bool init() override;
    void onExit() override;
};
