#pragma once

#include "rewards/views/BaseView.h"

/// Hands over the lucky stars of the free gift. No button leads to it.
class TodayAwardView : public BaseView {
public:
    static TodayAwardView* create() { return make<TodayAwardView>(); }
    bool init() override;
    /// Once the star is taken the view stays to the end of its flight.
    void onClose() override;

private:
    void addHeader();
    void addButtons();
    void addPrize();
    void getStar();
    void flyStar();

    bool starWaits_ = true;
    MenuItem* claimButton_ = nullptr;
};
