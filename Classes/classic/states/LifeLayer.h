#pragma once

#include "app/Prelude.h"

/// The offer to replay a failed classic stage: for a video while one is ready, else for lucky stars.
class LifeLayer : public Layer {
public:
    static inline bool isShowLifeLayer = false;
    /// The host has a promotional video window ready to show under the offer.
    static inline bool isPrompWindowVideoPrepare = false;

    static LifeLayer* create(int cost) { return make<LifeLayer>(cost); }
    /// Blocks or frees the offer's buttons, for whatever covers it.
    static void setLifeTouch(bool enabled) { _isLife = !enabled; }

    explicit LifeLayer(int cost) : result_need(cost) {}
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onSaveScores() { onLifeCancel(); }

private:
    void addStar(Vec2 place);
    MenuItem* makeVideoButton();
    MenuItem* makePayButton();
    void showShop();
    void scheduleTimerLabel();

    void showVideoView();
    void onLifeConsume();
    void onLifeCancel();

    static inline bool _isLife = false;

    int result_need;
    bool withPromoWindow_ = false;
    bool firstEntry_ = true;
    int countdown_ = 5;
    Sprite* balance_ = nullptr;
    Label* countdownLabel_ = nullptr;
};
