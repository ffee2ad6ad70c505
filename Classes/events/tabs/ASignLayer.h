#pragma once

#include "events/tabs/ClaimButton.h"
#include "events/tabs/EventPanel.h"

/// The sign-in tab: seven rewards, one a calendar day. It shows the calendar; no touch starts a claim in this
/// edition.
class ASignLayer : public EventPanel {
public:
    using EventPanel::EventPanel;

    bool init() override;
    void update(float /*seconds*/) override { updateGirdState(); }

    /// Pays the next day and records it as claimed at `claimTime`.
    void delayShow(std::int64_t claimTime);

private:
    struct Day {
        Node* blueStar = nullptr;
        Node* yellowStar = nullptr;
        Label* label = nullptr;
        Node* light = nullptr;
    };

    void addContent();
    void addDayStars(float top);
    void addProgressCells();

    void updateGirdState();
    void showDays();
    void showPrizeIfDue();
    bool isNextDayOpen() const;
    void setButtonEnable(bool enabled);

    std::array<Day, AtModel::kSignDays> days_;
    ClaimButton* button_ = nullptr;
    bool allClaimed_ = false;
};
