// What the classic board shows a player who has stopped tapping.

#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr float kIdleSeconds = 5;

void handleCheckedBlocks(Block* star) {
    star->runAction(act::repeatForever(act::sequence(act::jumpBy(0.2, {0, 0}, 3), act::delay(2.5))));
}

}  // namespace

// Stopping first drops a wait that is already running, so each touch that gets as far as this call
// starts the five seconds afresh.
void MainLayer::BeginAI() {
    StopAI();
    scheduleOnce(&MainLayer::handleAI, kIdleSeconds);
}

void MainLayer::StopAI() {
    unschedule(&MainLayer::handleAI);
    for (Block* star : stars()) star->calmDown();
}

void MainLayer::handleAI() {
    // An empty board has nothing to point at, so the wait simply starts again.
    if (numberOfBlocks() == 0) return BeginAI();
    // A selection that has waited this long has to be made again.
    resetSelectCount();
    for (Block* star : blocksAt(largestGroup(idleColors()))) star->pulse();
}

void MainLayer::CheckBlocks() {
    const auto group = blocksAt(largestGroup(idleColors()));
    // A smaller group could not be popped by a tap, so it is not pointed out.
    if (std::ssize(group) >= kSmallestGroup) std::ranges::for_each(group, handleCheckedBlocks);
}

void MainLayer::StopCheckdAnimation() {
    for (Block* star : stars()) star->stopAllActions();
}

// Keeps its own timer, apart from the wait of BeginAI(). The colour is drawn at random without a
// look at the board; if no star has it, nothing swells until the next round.
void MainLayer::updateHint(float seconds) {
    hintTimer_ += seconds;
    if (hintTimer_ <= kIdleSeconds) return;
    hintTimer_ = 0;
    const BlockColor color = randomBlockColor();
    const Action swell = act::repeat(act::sequence(Block::scaleTo(0.15, 1.1), Block::scaleTo(0.15, 1)), 3);
    for (Block* star : stars()) {
        if (star->color == color) star->runAction(swell);
    }
}
