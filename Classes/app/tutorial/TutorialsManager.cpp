/*
 * Shows one tutorial step at a time as an overlay on a given screen. `runTutorialEvent` records
 * the step and marks it running; stopping it or finishing the tutorial leads to `endStep`, which
 * removes the overlay and saves `step_`.
 */
#include "app/tutorial/TutorialsManager.h"

#include "app/tutorial/TutorialLayer.h"

namespace {

constexpr const char* kStepKey = "tutorial_step";
constexpr int kOverlayZ = 999;

}  // namespace

TutorialsManager& TutorialsManager::GetInstance() {
    static TutorialsManager instance;
    return instance;
}

void TutorialsManager::runTutorialEvent(TutorialEvent step, Node* screen) {
    // Ends a step still on show before `step_` and `overlay_` are overwritten.
    stopTutorialEvent(step_);
    step_ = step;
    if (step == kDone) return;
    overlay_ = screen->add(TutorialLayer::create(step), {0, 0}, kOverlayZ);
    running_ = true;
}

void TutorialsManager::stopTutorialEvent(TutorialEvent step) {
    if (running_ && step == step_) endStep();
}

void TutorialsManager::FinishAllAfterTutor(TutorialEvent step) {
    if (step_ >= step) FinishAllEvent();
}

void TutorialsManager::FinishAllEvent() {
    // Set first, because `endStep` saves `step_`.
    step_ = kDone;
    endStep();
}

void TutorialsManager::endStep() {
    running_ = false;
    if (overlay_) overlay_->removeFromParent();
    settings::setInt(kStepKey, step_);
    settings::flush();
}
