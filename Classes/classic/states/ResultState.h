#pragma once

#include "classic/hub/State.h"

/// The end of a classic stage: the stars that are left pop and eat into the bonus, the bonus flows into the
/// score, and then comes either the next stage, the offer of a revive, or after the last stage the
/// settlement.
class ResultState : public State {
public:
    /// Null outside this state.
    static ResultState* getResultState() { return live_; }

    void onEnter() override;
    void onUpdate(float seconds) override;
    void onExit() override;

    /// What a revive costs now, in lucky stars.
    int getNeededStars() const;
    /// The three ways out of a failed stage: pay, watch a video, or give up.
    void paymentSucess();
    void completeVideo();
    void testGameOver();

private:
    enum class Phase { PoppingStars, CountingBonus, OfferingRevive, Settling };

    Label* addLabel(Words text, float y, float scale);
    void popStars(float seconds);
    void startCounting();
    void countBonus(float seconds);
    void changeStage();
    void offerRevive();
    void settleLastStage();
    void hideLabels();
    void revive();

    static inline Weak<ResultState> live_;

    Phase phase_ = Phase::PoppingStars;
    Label* bonusLabel_ = nullptr;
    Label* starsLeftLabel_ = nullptr;
    int resultStarsLeft = 0;
    int resultBonusLeft = 0;
    int starsShown_ = 0;
    bool poppedAtOnce_ = false;
    /// The pauses after the last pop, before the bonus flows, and after it has arrived.
    float popPause_ = 0;
    float transferPause_ = 0;
    float endPause_ = 0;
};
