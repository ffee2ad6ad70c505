// How the classic board comes to rest: stars pop and fall, holes fill and empty columns close.

#include "app/SoundManager.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr int kFramesBetweenLandingSounds = 3;
constexpr float kGlideSeconds = 0.15;

bool allIdle(const std::vector<Block*>& stars) {
    return std::ranges::all_of(stars, &Block::isIdle);
}

/// The pop rises in pitch from star to star of a group.
float popPitch(const Block& star) {
    // Index 1 gives 0.9, index 2 gives 1.05 and index 3 gives 1.2.
    return 0.9F + 0.15F * (star.popIndex - 1);
}

}  // namespace

// Works from a list taken at the start of the frame, since popBlock() takes stars off the board
// while the loop runs. A delay that runs out here lets its star pop on the next call, not on this
// one.
void MainLayer::updateBlocks(float seconds) {
    bool popped = false;
    bool selectionFell = false;
    for (Block* star : blocksAt(kCellsUpwards)) {
        if (star->state == BlockState::Falling) {
            star->move(seconds);
            selectionFell |= star->selected;
            if (star->isIdle() && star->lastY != star->getPositionY()) playLandingSound();
        } else if (star->state == BlockState::Popping && star->delay > 0) {
            star->delay -= seconds;
        } else if (star->state == BlockState::Popping) {
            // Several stars can pop in one frame, but only the first of them is heard.
            if (!std::exchange(popped, true)) playSound(Sound::Pop, popPitch(*star));
            popBlock(star);
        }
    }
    if (selectionFell) deselectAll();
}

void MainLayer::playLandingSound() {
    // After a sound on frame 10, landings on frames 11 and 12 stay silent and one on frame 13
    // sounds again.
    if (frameCount - lastLandingSoundFrame < kFramesBetweenLandingSounds) return;
    lastLandingSoundFrame = frameCount;
    playSound(Sound::Landing);
}

void MainLayer::checkBlanks(bool animate) {
    if (!allIdle(stars())) return;
    for (Block* star : moveBlocks(fallingMoves(boardColors()))) {
        if (animate) {
            star->runAction(act::moveTo(kGlideSeconds, originBlockPositionAtRow(star->row, star->col)));
        } else {
            star->velocity = 0;
            star->startFalling();
        }
    }
    // The fall has already given the stars their new cells, so the cells found empty now are those
    // that it left open.
    if (eventSubMode == EventSubMode::Refill) fillEmptyBlocks();
}

void MainLayer::fillEmptyBlocks() {
    for (const GridCell cell : kCellsDownwards) {
        if (!blockAt(cell)) dropBlockIn(cell, randomBlockColor(), 0);
    }
}

void MainLayer::fillEmptyColumns() {
    if (!allIdle(stars())) return;
    for (Block* star : moveBlocks(closingMoves(boardColors()))) star->startFalling();
}

// All stars can be idle while an empty column still waits to close, so idleness alone does not
// mean that the board has come to rest.
bool MainLayer::isAllBlockCalmDown() const {
    return allIdle(stars()) && closingMoves(boardColors()).empty();
}
