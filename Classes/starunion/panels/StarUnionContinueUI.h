#pragma once

#include "starunion/panels/StarUnionUiInterface.h"

/// The offer of new pieces for lucky stars. This edition shows the game-over panel in its place.
class StarUnionContinueUI : public StarUnionUiInterface {
public:
    static StarUnionContinueUI* layer() { return make<StarUnionContinueUI>(); }

    bool onTouchBegan(const Touch& touch) override;
    /// Writes the price into the message.
    void setLabelLuckStarFont();

private:
    void initUI() override;
    void onContinue();
    void onCloseBtnEvent();
    void runGameoverBlocksRemoveAction();
    void openGameOverUI();

    Label* messageLabel_ = nullptr;
};
