// The minute that a challenge lasts.

#include "app/ScreenFit.h"
#include "app/effects/MovingLabel.h"
#include "classic/board/BoardLayout.h"
#include "classic/board/BoardTags.h"
#include "classic/board/HeartBridge.h"
#include "classic/hub/MainLayer.h"
#include "classic/states/ResultState.h"

void MainLayer::showBridge() {
    removeBridge();
    bridge = add(HeartBridge::create(timeLeft), fromTop(160, 361), board_z::kStars, board_tag::kBridge);
    bridge->setPositionY(clearOfBoard(bridge->getPositionY(), HeartBridge::kHeightWithHearts));
    schedule(&MainLayer::updateMove, 1);
}

void MainLayer::removeBridge() {
    removeChildByTag(board_tag::kBridge);
}

// Runs once a second from showBridge() on, so with timeLeft at 60 the play ends on the 60th tick.
// Once the score has reached kHeartsGoal, each further tick calls endcall() again, and the bridge
// ignores the repeats.
void MainLayer::updateMove() {
    --timeLeft;
    timerLabel->setString(fmt::format("限时:{}s", timeLeft));
    if (eventSubMode == EventSubMode::Hearts && score >= kHeartsGoal) bridge->endcall();
    if (timeLeft <= 0) endEventPlay();
}

void MainLayer::endEventPlay() {
    stopEventClock();
    showPopup(false);
    removeChildByTag(hub_tag::kEventsWindow);
    resumeEventClock();
    endArmedProp();
    changeState(StateId::Result);
}

void MainLayer::resumeEventClock() {
    resume();
}

// The clock stops before the bridge goes, because updateMove() calls into the bridge on its ticks.
void MainLayer::leaveEventSubMode() {
    stopEventClock();
    removeBridge();
    eventSubMode = EventSubMode::Plain;
    levelLabel->setVisible(true);
    timerLabel->setVisible(false);
}

void MainLayer::endActmode() {
    scheduleOnce(&MainLayer::delaydo, 0.5);
}

void MainLayer::delaydo() {
    showPopup(false);
    // Half a second has gone by since endActmode(), and there may be no result state by then.
    if (ResultState* result = ResultState::getResultState()) result->testGameOver();
}
