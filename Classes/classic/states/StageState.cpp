/*
 * Plays the four-second intro of a stage. onEnter prepares the stage and sends its number across,
 * the target follows a second later, and onUpdate hands over to play. onExit then makes the
 * requests that belong between two stages.
 */
#include "classic/states/StageState.h"

#include "app/effects/EasyOut.h"
#include "app/effects/MovingLabel.h"
#include "app/ui/Builders.h"
#include "classic/board/BoardTags.h"
#include "classic/hub/MainLayer.h"
#include "rewards/station/StarGasStation.h"

namespace {

constexpr float kIntroSeconds = 4;
constexpr float kTargetDelay = 1;
constexpr int kStageWithInterstitial = 7;

}  // namespace

void StageState::onEnter() {
    owner->setRevivedStage(false);
    secondsLeft_ = kIntroSeconds;
    owner->initStage();
    // Comes after initStage, which moves stageIndex on to the stage being announced.
    sweepAcross(localized("level_Num", owner->stageIndex + 1), 260, 0.6, 2);
    owner->runAction(act::sequence(act::delay(kTargetDelay), act::call(this, &StageState::showTargetScore)));
    owner->saveStage();
}

void StageState::showTargetScore() {
    sweepAcross(owner->inEventSubMode() ? fmt::format("挑战 {} ", kHeartsGoal)
                                        : localized("targetScore", owner->getClearScore()),
                220, 0.28, 1);
    owner->targetLabel->runAction(act::blink(2, 6));
}

// The label enters from the right at 480, rests at 160 and leaves to -160. The number takes 1.5 +
// 2 + 1.5 = 5 seconds, and the target, a second later, 1.5 + 1 + 1.5 = 4, so both finish together,
// one second into play.
void StageState::sweepAcross(Words text, float y, float scale, float restSeconds) {
    const auto glideTo = [y](float x) { return EasyOut::create(1.5, fromTop(x, y), 0.15); };
    auto* label = scaled(MovingLabel::labelWithString(std::move(text), {480, y}, upHeight), scale);
    label->runAction(act::sequence(glideTo(160), act::delay(restSeconds), glideTo(-160)));
    owner->addChild(label, board_z::kMessage);
}

void StageState::onUpdate(float seconds) {
    secondsLeft_ -= seconds;
    if (secondsLeft_ <= 0) owner->changeState(StateId::Play);
}

void StageState::onExit() {
    // A stage that is replayed has had its turn.
    if (std::exchange(owner->revivedJustNow, false)) return;
    const int stage = owner->stageIndex + 1;
    if (stage == kStageWithInterstitial) MainLayer::purchase(Request::Interstitial);
    StarGasStation::checkEvent(owner, stage);
}
