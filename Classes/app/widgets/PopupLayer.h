#pragma once

#include "app/Prelude.h"

/// The older yes-or-no question, which no screen of this edition asks. Whoever adds it also removes it.
class PopupLayer : public Layer {
public:
    static PopupLayer* create(Words text, PressHandler onYes, PressHandler onNo, bool showStars);

private:
    void addBalance();
    void refreshBalance();

    Label* balance_ = nullptr;
};
