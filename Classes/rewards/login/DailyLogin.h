#pragma once

#include "rewards/BaseLayer.h"
#include "rewards/login/LoginDays.h"

class DailyItem;

/// The seven-day dialog. It pays the days not yet paid: twice over, and with a prop, after a video.
class DailyLogin : public BaseLayer {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override {}

private:
    void addDays(Node* background);
    void addButtons(Node* background);
    void delaySettingShowPopup();

    void onClickButton(MenuItem* button) override;
    void videoCallBack(float result);
    /// Pays the unpaid days, and answers how many lucky stars that came to.
    int getAward(int multiplier);
    void markAndCloseDialog(int from, int to);
    void closeDialog() { removeFromParent(); }

    LoginDays days_ = LoginDays::load();
    std::array<DailyItem*, kLoginCycle> cells_{};
    Menu* menu_ = nullptr;
};
