#pragma once

#include "app/ads/AdvVideoView.h"

/// The free lucky stars of a watched video, with the offer of another one.
class AdvVideoTips : public AdvVideoView {
public:
    static AdvVideoTips* create(ShowPopupOne* owner, int stars) { return make<AdvVideoTips>(owner, stars); }
    AdvVideoTips(ShowPopupOne* owner, int stars) : AdvVideoView(owner), stars_(stars) {}
    bool init() override;

    /// Pays the stars once one of them has flown to the balance; closing the offer sooner forfeits them.
    void showStarFlyView();
    /// Pays first what is still in flight, because the next video's offer will replace this one.
    void playVideo();
    /// Adds the countdown to the next free video.
    void showTimeLabel();
    void loadView(int stars);
    /// Makes the action button start a video, or else close the offer.
    void createVideoButton(bool play);

private:
    void addElements();
    void addReward();
    void runStarFlyAnimation();
    void addStars();
    void refreshTimeLabel();

    int stars_;
    bool starsOwed_ = false;
    Sprite* panel_ = nullptr;
    Menu* actionMenu_ = nullptr;
    Label* timeLabel_ = nullptr;
    Vec2 starStart_{0, 0};
    Vec2 starTarget_{0, 0};
};
