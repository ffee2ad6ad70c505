#pragma once

#include "app/Prelude.h"

namespace desktop {

/// A titled panel of the host's over a veil. The game rests beneath it until it closes, as by the back key.
class Card : public ColorLayer {
public:
    /// Does nothing while another card is up.
    static void present(Card* card);

    void onBackKey() override { close(); }

protected:
    static constexpr Color kGold{255, 220, 98};
    static constexpr Color kMuted{168, 164, 214};

    explicit Card(const char* titleKey);

    /// What the card shows goes on this.
    Node& panel() const { return *panel_; }
    void addCloseButton();
    void close();

private:
    Node* panel_;
};

}  // namespace desktop
