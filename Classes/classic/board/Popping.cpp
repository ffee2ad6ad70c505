// A group of the classic board pops star by star, and so does what is left at the end of a stage.

#include <glm/common.hpp>

#include "app/CappedSum.h"
#include "app/ScreenFit.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "rewards/level/PersonalProfile.h"
#include "rewards/missions/AchievementManager.h"

namespace {

constexpr float kPopInterval = 0.12;
/// Makes the stars over a popped one hop before they fall.
constexpr float kPopForce = 280;
constexpr Vec2 kSubScoreTarget{160, 402};

constexpr float kLeftoverBlinkSeconds = 1;
constexpr float kLeftoverInterval = 0.2;

}  // namespace

// Takes its own copy of the group, because the shuffle reorders it. The group must not be empty:
// its size is a divisor and its first star gives the colour. The undo step is saved before any
// star changes.
void MainLayer::popGroup(std::vector<Block*> group, Vec2 point) {
    saveDataForUndo(group);
    // Pop indices follow the order of the list, so the shuffle makes the group burst in random
    // order.
    for (Block*& star : group) std::swap(star, group[lrand48() % group.size()]);
    startPopping(group, kPopInterval, point);
    AchievementManager::AddEvent(AchievementType::StarsPopped, std::ssize(group),
                                 static_cast<int>(group.front()->color) + 1);
}

void MainLayer::startPopping(const std::vector<Block*>& group, float interval, Vec2 point) {
    isBoardBusy = true;
    const int size = group.size();
    // At popGroup()'s interval of 0.12, five stars wait 0, 0.12, 0.24, 0.36 and 0.48 seconds.
    for (int k = 0; k < size; ++k) group[k]->startPopping(k, interval * k);
    const float untilLastPop = (size - 1) * kPopInterval;
    doCheers(size, untilLastPop);
    displayGainingScore(size, point, untilLastPop);
    Singleton<PersonalProfile>::get()->AddExpByBlocks(size);
}

void MainLayer::saveDataForUndo(const std::vector<Block*>& group) {
    undoSteps.emplace_back(group.begin(), group.end());
    for (Block* star : stars()) star->saveCurrPos();
    // stars() still includes the group, so these histories are removed after the loop over the
    // whole board.
    for (Block* star : group) star->removeMoveHistory();
}

// The star's points, place and colour are all used before removeBlock(). Since the score grows
// star by star, the stage target can be reached in the middle of a group.
void MainLayer::popBlock(Block* star) {
    score = cappedSum(score, star->subScore);
    if (star->subScore > 0) star->createSubScoreTo(kSubScoreTarget);
    createBlockParticlesAt(star->getPosition(), star->color);
    addPopForce(star, kPopForce);
    star->onDeselect();
    removeBlock(star);
    checkStageClear();
}

// Climbs the column until a hole or a moving star. A star that already has a force keeps it and
// hands that one on: with 280 from below and 150 already on the second star, the third gets 150.
void MainLayer::addPopForce(const Block* popped, float force) {
    for (int row = popped->row + 1; row < kBoardSide; ++row) {
        Block* star = blockAt({row, popped->col});
        if (!star || !star->isIdle()) return;
        if (star->force == 0) star->force = force;
        force = star->force;
    }
}

int MainLayer::destroyRemainingBlocks() {
    int count = 0;
    for (Block* star : stars()) {
        star->startPopping(0, kLeftoverBlinkSeconds + kLeftoverInterval * count++);
        // These stars pop through popBlock() like others, but with no points; what they are worth
        // is left to the stage bonus.
        star->subScore = 0;
        star->runAction(act::blink(kLeftoverBlinkSeconds, 10));
    }
    return count;
}

void MainLayer::destroyBlocksImmediately() {
    // One common delay replaces the staggered ones, so the stars that are popping go off in the
    // same frame.
    for (Block* star : stars()) star->delay = kLeftoverInterval;
}

// The middle of the box around the stars whose delay has run out. The corners start inverted, so
// the first star sets both; with no such star the result is kLayoutWidth / 2 on both axes.
Vec2 MainLayer::getDestroyCenter() const {
    Vec2 low{kLayoutWidth, kLayoutWidth};
    Vec2 high{0, 0};
    for (const Block* star : stars()) {
        if (star->state != BlockState::Popping || star->delay > 0) continue;
        low = glm::min(low, star->getPosition());
        high = glm::max(high, star->getPosition());
    }
    return (low + high) / 2.0F;
}
