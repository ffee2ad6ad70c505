#include "classic/board/Block.h"

#include <glm/geometric.hpp>

#include "app/effects/Drift.h"
#include "app/effects/MovingLabel.h"
#include "app/ui/Builders.h"
#include "classic/board/BoardLayout.h"
#include "classic/board/BoardTags.h"
#include "classic/board/Scoring.h"
#include "classic/hub/MainLayer.h"

namespace {

/// Points a second that a star gains at every step, whatever the step's length.
constexpr float kGravity = 80;
constexpr float kTopSpeed = 1000;
/// A sliding star covers what is left of its way this many times a second.
constexpr float kSlideRate = 12.5;
constexpr float kSubScoreSeconds = 1;

float wholeDistance(float from, float to) {
    return std::trunc(std::abs(to - from));
}

}  // namespace

Block* Block::createWithFile(const std::string& name, bool fromSheet) {
    SpriteFrame frame = fromSheet ? frames::find(name) : SpriteFrame::whole(textures::require(name));
    return frame.texture ? make<Block>(std::move(frame)) : nullptr;
}

Action Block::scaleTo(float seconds, float factor) {
    return act::scaleTo(seconds, s_scale.x * factor, s_scale.y * factor);
}

bool Block::init() {
    setScale(s_scale);
    outline = add(hidden(Sprite::createWithFrame("block_select.png")), {kSide / 2, kSide / 2}, 1);
    return true;
}

void Block::setPos(int newRow, int newCol) {
    row = newRow;
    col = newCol;
}

void Block::startPopping(int index, float wait) {
    state = BlockState::Popping;
    groupMark = 0;
    delay = wait;
    subScore = starScore(index);
    popIndex = index;
}

void Block::startFalling() {
    state = BlockState::Falling;
    targetPosition = MainLayer::originBlockPositionAtRow(row, col);
}

void Block::move(float seconds) {
    if (delay > 0) {
        delay -= seconds;
        return;
    }
    velocity = std::clamp(velocity + std::exchange(force, 0) - kGravity, -kTopSpeed, kTopSpeed);
    Vec2 position = getPosition();
    lastY = position.y;

    const Vec2 way = targetPosition - position;
    const float sideways = way.x == 0 ? 0 : way.x / glm::length(way);
    position.x += seconds * sideways * wholeDistance(position.x, targetPosition.x) * kSlideRate;
    position.y = std::max(position.y + velocity * seconds, targetPosition.y);

    if (wholeDistance(position.x, targetPosition.x) == 0 && position.y == targetPosition.y) {
        position = targetPosition;
        groupMark = 0;
        state = BlockState::Idle;
    }
    setPosition(position);
}

void Block::onSelect() {
    selected = true;
    outline->setVisible(true);
    runAction(act::jumpTo(0.16, getPosition(), 3));
}

void Block::onDeselect() {
    if (!std::exchange(selected, false)) return;
    outline->setVisible(false);
    stopAllActions();
    setPosition(MainLayer::originBlockPositionAtRow(row, col));
}

void Block::pulse() {
    runAction(act::repeatForever(act::sequence(scaleTo(0.5, 0.8), scaleTo(0.5, 1))));
}

void Block::calmDown() {
    stopAllActions();
    setScale(s_scale);
}

void Block::createSubScoreTo(Vec2 target) {
    // The label fits the star's place once more, as it fits every design point it is given.
    auto* label = scaled(MovingLabel::labelWithString(std::to_string(subScore), getPosition(), 0), 0.5);
    // It heads for the score and is gone before the line that the group's points are read on.
    Vec2 end = FitPoint(target, upHeight);
    end.y = std::min(end.y, underMessages(label->boundingBox().size.height));
    label->runAction(act::spawn(act::scaleTo(kSubScoreSeconds, 0.25), driftAway(kSubScoreSeconds, end)));
    g_mainLayer->addChild(label, board_z::kMessage);
}

void Block::removeMoveHistory() {
    if (!moveHistory.empty()) moveHistory.pop_back();
}
