#pragma once

#include "rewards/BaseLayer.h"

class LevelUpAwardController;

/// Congratulates the player on a level and pays its award, twice over after a video.
class LevelUpAwardLayer : public BaseLayer {
public:
    static bool isAnyShown() { return shownCount_ > 0; }

    /// For the level that the player has now.
    static LevelUpAwardLayer* create(const LevelUpAwardController* controller);
    LevelUpAwardLayer(int level, int award) : level_(level), award_(award) {}

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    static void coverMenuButtons(Node* panel);
    void addAwardRow(Node* panel) const;
    void addButtons(Node* panel);
    void onClickButton(MenuItem* button) override;
    void videoCallBack(float result);
    void pay(int multiplier);

    static inline int shownCount_ = 0;
    int level_;
    int award_;
    bool paid_ = false;
};
