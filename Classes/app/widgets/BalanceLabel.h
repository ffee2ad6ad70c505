#pragma once

#include "app/Prelude.h"

/// The hub's lucky stars, as written on the plate "shop.png". It follows the balance by itself.
class BalanceLabel : public Label {
public:
    /// Writes the balance on a plate, ending at `rightEnd`.
    static BalanceLabel* addTo(Node* plate, Vec2 rightEnd = {71, 12});
    BalanceLabel();

    void onEnter() override;
    void RefreshLuckStarsLabel();
};

/// The plate as a button, with the balance on it.
MenuItem* makeBalanceButton(PressHandler onPress);
