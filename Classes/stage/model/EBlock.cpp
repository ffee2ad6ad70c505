/*
 * Moves, pops and decorates a single star. startMoving and startPopping just set a state and a
 * delay; GameManager then calls move or waitToPop each frame until the star has landed or is due.
 * The star's own update does no more than run down the time of the landing bounce. Hops and pulses
 * are tagged actions, so that each kind can be stopped alone.
 */
#include "stage/model/EBlock.h"

#include <glm/geometric.hpp>

#include "app/effects/Drift.h"
#include "app/ui/Builders.h"
#include "classic/board/Block.h"

namespace {

constexpr int kHopTag = 887;
constexpr int kPulseTag = 888;

constexpr float kHopSeconds = 0.16F;
constexpr float kSelectHop = 3;
constexpr float kLandingHop = 7;
constexpr float kPulseSeconds = 0.5F;
constexpr float kPulseScale = 0.8F;

constexpr float kGainPerStep = 80;
constexpr float kTopVelocity = 500;
constexpr float kSlowdown = 1.2F;
/// The share of the sideways distance that a star covers in a second.
constexpr float kSlideRate = 30;

constexpr float kScoreFlightSeconds = 4;
constexpr int kScoreTilt = 20;
constexpr auto kScorePictures =
    std::to_array<std::string_view>({"endLess/e_red.png", "endLess/e_green.png", "endLess/e_blue.png",
                                     "endLess/e_yellow.png", "endLess/e_purple.png", "text_highscore.png"});
/// The tags, in the order of the colours.
constexpr std::span kScoreTags(kScorePictures.data(), kScorePictures.size() - 1);
constexpr std::string_view kScoreDigits = kScorePictures.back();

/// A step of at most `length` that stops at the goal.
float approach(float value, float goal, float length) {
    // From 10 towards 4 with a length of 5 this gives 5, then 4. Returning the goal itself lets
    // move compare heights exactly.
    return std::abs(goal - value) <= length ? goal : value + std::copysign(length, goal - value);
}

}  // namespace

bool EBlock::init() {
    setScale(Block::s_scale);
    outline_ = add(hidden(Sprite::createWithFrame("block_select.png")), middle(), 2);
    scheduleUpdate();
    return true;
}

void EBlock::update(float seconds) {
    busyTime_ = std::max(busyTime_ - seconds, 0.0F);
}

void EBlock::turnToStone() {
    stone_ = add(scaled(makeSprite("e_block_stone.png"), 0.5F), middle(), 1);
}

void EBlock::startMoving(Vec2 target, float wait, bool bounce) {
    // A hop still running would go on setting the position against move.
    stopActionByTag(kHopTag);
    state = BlockState::Falling;
    target_ = target;
    delay_ = wait;
    bounce_ = bounce;
}

bool EBlock::move(float seconds) {
    if (delay_ > 0) {
        delay_ -= seconds;
        return false;
    }
    // The gain is per call, not per second: a new star goes 80, 160 and so on, and reaches 500 at
    // the seventh step.
    velocity_ = std::min(velocity_ + kGainPerStep, kTopVelocity);
    const Vec2 from = getPosition();
    const Vec2 gap = target_ - from;
    const float wholeGap = std::floor(std::abs(gap.x));
    // The speed shrinks with the distance: a level gap of 30 gives 900 a second, a gap of 10 gives
    // 300. Below one whole unit it is 0, which also keeps a zero vector out of normalize.
    const float sideways = wholeGap > 0 ? std::abs(glm::normalize(gap).x) * wholeGap * kSlideRate : 0;
    setPosition({approach(from.x, target_.x, sideways * seconds),
                 approach(from.y, target_.y, velocity_ * seconds / kSlowdown)});
    // A sideways rest of less than one unit counts as arrived, because the slide no longer closes
    // it; arrive then snaps to the target.
    if (getPositionY() != target_.y || std::abs(target_.x - getPositionX()) >= 1) return false;
    arrive();
    // The gap is the one before this step, so a star that only slid reports false and makes no
    // landing sound.
    return gap.y != 0;
}

void EBlock::arrive() {
    setPosition(target_);
    state = BlockState::Idle;
    mark = 0;
    if (!std::exchange(bounce_, false)) return;
    hop(kLandingHop);
    // The star is idle already, but isAtRest stays false until the bounce is over, which holds
    // back the settling of the board.
    busyTime_ = kHopSeconds;
}

void EBlock::hop(float height) {
    stopActionByTag(kHopTag);
    // Jumping to target_ instead of the current position lets a hop that cuts off another one
    // still end in the cell.
    runAction(act::jumpTo(kHopSeconds, target_, height), kHopTag);
}

void EBlock::startPopping(int index, float wait, int points) {
    state = BlockState::Popping;
    mark = 0;
    popIndex = index;
    delay_ = wait;
    scoreValue = points;
}

bool EBlock::waitToPop(float seconds) {
    delay_ -= seconds;
    return delay_ <= 0;
}

Node* EBlock::createSubScoreTo(Vec2 target) const {
    // Indexed by colour, so the pictures must keep the order of the enum. The digits' picture is
    // last and left out of the span.
    Sprite* tag = makeSprite(kScoreTags[static_cast<int>(color)]);
    DigitLabel* digits = DigitLabel::create(std::to_string(scoreValue),
                                            ResourcePath::makeImagePath(kScoreDigits), {10, 12}, '0');
    tag->add(anchored(scaled(digits, 0.8F), anchor::kCenter), tag->middle());
    tag->setCascadeOpacity(true);
    tag->setPosition(getPosition());
    // The remainder runs from 0 to 40, which gives a tilt from -20 to 20 degrees.
    tag->setRotation(static_cast<float>(lrand48() % (2 * kScoreTilt + 1) - kScoreTilt));

    const auto lag = static_cast<float>(lrand48() % 3);
    // A lag of 0, 1 or 2 gives a delay of about 0.05, 0.38 or 0.55 seconds, so tags of one group
    // do not all leave together.
    tag->runAction(act::sequence(act::delay(lag / (lag + 2) + 0.05F),
                                 driftAway(kScoreFlightSeconds, target - Vec2{0, 20})));
    return tag;
}

std::span<const std::string_view> EBlock::scorePictures() {
    return kScorePictures;
}

void EBlock::onSelect() {
    outline_->setVisible(true);
    hop(kSelectHop);
}

void EBlock::pulse() {
    // Without this a second call would add another pulse, and start it from a half-shrunk size.
    stopPulsing();
    const Action beat =
        act::sequence(Block::scaleTo(kPulseSeconds, kPulseScale), Block::scaleTo(kPulseSeconds, 1));
    runAction(act::repeatForever(beat), kPulseTag);
}

void EBlock::stopPulsing() {
    stopActionByTag(kPulseTag);
    // A pulse may be stopped midway, so the scale has to be put back.
    setScale(Block::s_scale);
}
