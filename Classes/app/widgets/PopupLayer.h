#pragma once

#include "app/Prelude.h"

/// The older yes-or-no question, which no screen of this edition asks. Whoever adds it also removes it.
class PopupLayer : public Layer {
public:
    static PopupLayer* create(Words text, PressHandler onYes, PressHandler onNo, bool showStars);

private:
    /// Under the dialog, whose lower edge is at `dialogFoot`.
    void addBalance(float dialogFoot);
    void refreshBalance();

    Label* balance_ = nullptr;
};
