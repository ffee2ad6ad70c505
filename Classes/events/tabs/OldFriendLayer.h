#pragma once

#include "events/tabs/ClaimButton.h"
#include "events/tabs/EventPanel.h"

/// The gift for a player who has come back. The window has no tab for it, and its check leads to no claim, in
/// this edition.
class OldFriendLayer : public EventPanel {
public:
    using EventPanel::EventPanel;

    bool init() override;
    void update(float /*seconds*/) override { updateLabelPos(); }

    /// Pays the gift, once.
    void delayShow();

private:
    void addContent();
    void addGifts();
    void updateLabelPos();
    void onTap(const Touch& touch) override;
    void onItem();

    ClaimButton* button_ = nullptr;
    bool claimUnderWay_ = false;
};
