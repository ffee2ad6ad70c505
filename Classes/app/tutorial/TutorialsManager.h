#pragma once

#include "app/Prelude.h"

/// The older tutorial, which taught the tap modes. It counts as done from the start, so a step shows only
/// when it is run outright. `NewPlayerGuide` has taken its place.
class TutorialsManager {
public:
    /// The settings hold these numbers.
    enum TutorialEvent { kWelcome = 1, kPauseButton, kTapMode, kResumeButton, kFarewell, kDone };

    static TutorialsManager& GetInstance();

    bool isRunning() const { return running_; }
    /// No step is on show, and this one is the next.
    bool ReadyFor(TutorialEvent step) const { return !running_ && step == step_ + 1; }
    void runTutorialEvent(TutorialEvent step, Node* screen);
    /// Does nothing unless this step is on show.
    void stopTutorialEvent(TutorialEvent step);
    /// Ends the tutorial if it has come as far as `step`.
    void FinishAllAfterTutor(TutorialEvent step);
    void FinishAllEvent();

private:
    TutorialsManager() { FinishAllEvent(); }
    void endStep();

    TutorialEvent step_ = kDone;
    bool running_ = false;
    Weak<Node> overlay_;
};
