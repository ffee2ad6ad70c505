#pragma once

#include "app/ads/AdvVideoView.h"

/// One reward: a few lucky stars at once, or more after a video. No screen of this edition opens it.
class AdvRewardView : public AdvVideoView {
public:
    static inline bool isShowAdvRewardView = false;

    static AdvRewardView* create(ShowPopupOne* owner) { return make<AdvRewardView>(owner); }
    /// Null unless one is on stage.
    static AdvRewardView* getAdvRewardView() { return onStage_; }
    using AdvVideoView::AdvVideoView;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Pays the stars of the pressed button or, given none, those of the watched video.
    void runStarFlyAnimation(MenuItem* button = nullptr);
    void close();

private:
    void addButtons(Node* panel);
    void onGetRewardStar(MenuItem* button);
    void addStars(int stars);
    void hideRewardView() { removeFromParent(); }

    static inline AdvRewardView* onStage_ = nullptr;

    int claimStars_ = 0;
    int videoStars_ = 0;
    MenuItem* videoButton_ = nullptr;
    /// True until the reward has been taken.
    bool active_ = true;
};
