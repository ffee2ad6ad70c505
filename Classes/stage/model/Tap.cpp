/*
 * Turns a touch on the board into a selection, a pop or a target for the armed prop, and runs the
 * idle hint. The `mark` on each star carries the state from tap to tap: a tap gives the whole
 * group the tapped star's mark plus one, so 1 means selected and 2 means confirmed. The hint marks
 * its group 1, as a first tap does.
 */
#include "app/SoundManager.h"
#include "classic/board/Scoring.h"
#include "classic/hub/MainLayer.h"
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"

namespace {

constexpr float kPopInterval = 0.12F;

}  // namespace

void GameManager::TouchBegan(const Touch& touch) {
    if (stageOver || !isBlocksNormal()) return;
    layer_->BeginAI();
    EBlock* star = findBlockAt(layer_->convertToNodeSpace(touch.location));
    // The star is null for a tap beside the stars, and the prop's handler gets it all the same.
    if (layer_->armedProp()) return handleProp(star);
    if (!star) {
        clearSelection();
        layer_->hidePreview();
    } else if (!star->isStone()) {
        tapStar(*star);
    }
}

void GameManager::tapStar(EBlock& star) {
    hideOutlines();
    layer_->hideItemPrice();
    // An unmarked star starts a new selection. Without this the old group would keep its 1 and pop
    // at its next single tap.
    if (star.mark == 0) clearMarks();
    Stars group = visitSameBlocksAtRow(star.cell, star.mark + 1);
    const int size = static_cast<int>(group.size());
    for (EBlock* member : group) member->onSelect();
    playSound(Sound::Select);
    layer_->showPreview(size);
    if (star.mark == 1 && !g_mainLayer->isOneTapMode) return;

    shuffle(group);
    popInTurn(group);
    // The cheer waits until the last star starts to pop: 5 stars give 4 * 0.12 = 0.48 seconds.
    layer_->doCheers(size, (size - 1) * kPopInterval, false);
}

GameManager::Stars GameManager::visitSameBlocksAtRow(GridCell cell, int mark) {
    Stars group = starsAt(stage::groupAt(layout(), cell));
    for (EBlock* star : group) star->mark = mark;
    return group;
}

void GameManager::shuffle(Stars& stars) {
    for (EBlock*& star : stars) std::swap(star, stars[roll(static_cast<int>(stars.size()))]);
}

void GameManager::popInTurn(const Stars& stars) {
    for (int index = 0; EBlock * star : stars) {
        star->startPopping(index, index * kPopInterval, starScore(index));
        ++index;
    }
    newRowPending_ = true;
}

void GameManager::hideOutlines() {
    for (EBlock* star : allStars()) star->onDeselect();
}

void GameManager::clearMarks() {
    for (EBlock* star : allStars()) star->mark = 0;
}

void GameManager::clearSelection() {
    hideOutlines();
    clearMarks();
    propTarget_ = nullptr;
}

void GameManager::BeginAILogic() {
    stopPulsing();
}

void GameManager::StopAILogic() {
    stopPulsing();
    clearSelection();
}

void GameManager::stopPulsing() {
    for (EBlock* star : allStars()) star->stopPulsing();
}

bool GameManager::handleAILogic() {
    const stage::Cells group = stage::largestGroup(layout());
    if (group.empty() || stageOver || !isBlocksNormal()) return false;
    clearMarks();
    for (EBlock* star : visitSameBlocksAtRow(group.front(), 1)) star->pulse();
    return true;
}
