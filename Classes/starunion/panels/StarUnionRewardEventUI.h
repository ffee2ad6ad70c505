#pragma once

#include "starunion/panels/StarUnionUiInterface.h"

/// Pays the reward of a timed event, which only the Chinese edition has. Its origin is the middle of the
/// window's lower edge. No screen opens it.
class StarUnionRewardEventUI : public StarUnionUiInterface {
public:
    static StarUnionRewardEventUI* layer() { return make<StarUnionRewardEventUI>(); }

    /// Shows the amount.
    void setLuckstarX(int amount);
    void onCloseButtonEvent();

private:
    void initUI() override;
    void onOkButtonEvent();

    Label* amountLabel_ = nullptr;
};
