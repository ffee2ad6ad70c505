#pragma once

#include "rewards/titles/TitleChain.h"

/// The top of the title screen: how far off the next head title is, and the current title's awards.
class TAHeadCell : public Sprite {
public:
    /// `task` is null when the chain has no titles at all.
    TAHeadCell(const taClassicTask* task, PressHandler onClaim);
    bool init() override;

    void setButtonEnabled(bool enabled);

private:
    bool isHeadEarned() const;
    void addText();
    void addStagesToGo();
    void addProgress();
    void addAwards();
    void addClaimButton();

    const taClassicTask* task_;
    PressHandler onClaim_;
    Menu* getMenu = nullptr;
};
