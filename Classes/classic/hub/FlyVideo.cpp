/*
 * Flies an animated gift across the board. Once active, each update counts the wait and then
 * launches a flight, which moves the gift one step a frame, swaps it for a sign while it rests
 * near the centre, and turns round at either end by building both sprites anew. The gift's sprite
 * pointer doubles as the flying flag, and one timer serves both the wait and the rest.
 */
#include "classic/hub/FlyVideo.h"

#include "app/ads/AdBridge.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/board/BoardLayout.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr const char* kFlyStageKey = "allowFlyStage";
constexpr std::array kWaits{10, 30, 60};
constexpr float kRestSeconds = 3;
constexpr float kFlightHeight = 359;
/// How far beyond the layout's edge the gift turns round.
constexpr float kTurnMargin = 60;

// Shared by all instances; starting at -1 makes the first wait 10 seconds, then 30, 60 and 10
// again.
int waitIndex = -1;

float leftEnd() {
    return FitX(0) - kTurnMargin;
}

float rightEnd() {
    return FitX(kLayoutWidth) + kTurnMargin;
}

/// The sheet has two frames of the resting sign for each language.
int firstSignFrame() {
    switch (LanguageUtil::_currLanguageType) {
        case kLanguageSimplifiedChinese: return 1;
        case kLanguageTraditionalChinese: return 3;
        default: return 5;
    }
}

Sprite* makeAnimated(std::string_view pattern, int first, int count, float secondsPerFrame) {
    Sprite* sprite = Sprite::createWithFrame(fmt::format(fmt::runtime(pattern), first));
    sprite->runAction(
        act::repeatForever(animateNumbered(pattern, first, first + count - 1, secondsPerFrame)));
    return sprite;
}

}  // namespace

void FlyVideo::loadFlyStage() {
    _allowFlyStage = settings::getCount(kFlyStageKey, settings::kLargestCount, 1);
}

void FlyVideo::saveFlyStage(int firstStage) {
    _allowFlyStage = firstStage;
    settings::setInt(kFlyStageKey, firstStage);
    settings::flush();
}

int FlyVideo::getVideoTime() {
    waitIndex = (waitIndex + 1) % static_cast<int>(kWaits.size());
    return kWaits[waitIndex];
}

bool FlyVideo::init() {
    frames::addSheet("plist/flyVideo.plist");
    // Drawn once for each object, so later waits of the same one are equally long.
    wait_ = getVideoTime();
    scheduleUpdate();
    return true;
}

void FlyVideo::update(float seconds) {
    if (!active_) return;
    if (isFlying()) return fly(seconds);
    timer_ += seconds;
    if (timer_ > wait_) createFlyAction(true);
}

void FlyVideo::start() {
    // The longest wait, so the next frame's time carries the timer past whichever wait was drawn.
    timer_ = kWaits.back();
    active_ = true;
}

void FlyVideo::stop() {
    if (!isFlying()) return;
    removeSprites();
    // active_ stays as it was, so the wait for another flight can begin, with half of the counted
    // rest already on it.
    timer_ /= 2;
}

void FlyVideo::touchBegin(Vec2 point) {
    if (!isFlying()) return;
    // Only the sprite on show can be hit; the two differ in size and anchor.
    const Sprite* target = videoSprite_->isVisible() ? videoSprite_ : labelSprite_;
    if (!target->boundingBox().contains(point)) return;
    MainLayer::trackInBothLanguages("点击经典玩法漂浮物", "Click classicmode piaofu");
    if (AdBridge::isVideoAvailable()) MainLayer::trackEvent("有效点击经典玩法漂浮物");
    MainLayer::onShowWatch();
}

void FlyVideo::createFlyAction(bool leftwards) {
    removeSprites();
    timer_ = 0;
    // Taking the absolute value first makes the direction independent of the previous flight's.
    speed_ = leftwards ? std::abs(speed_) : -std::abs(speed_);
    Sprite* gift = makeAnimated("f{}.png", leftwards ? 1 : 5, 4, 0.18F);
    // Over a star, a tap that was meant for the star would start a video; over the message line it would
    // hide a note or a price.
    const Vec2 start{leftwards ? rightEnd() : leftEnd(),
                     clearOfBoardAndMessages(FitY(kFlightHeight, centerUpHeight), gift->height())};
    videoSprite_ = add(gift, start);
    labelSprite_ = add(anchored(makeAnimated("fly{}.png", firstSignFrame(), 2, 0.2F), {0.3, 0.5}), start);
    showResting(false);
}

void FlyVideo::removeSprites() {
    removeAllChildren();
    videoSprite_ = nullptr;
    labelSprite_ = nullptr;
}

void FlyVideo::fly(float seconds) {
    const float x = videoSprite_->getPositionX();
    // Past the right end the next flight goes left, and past the left end right. A new gift starts
    // exactly on the end, which the strict comparisons don't count as past it.
    if (x < leftEnd() || x > rightEnd()) return createFlyAction(x > rightEnd());

    // The band is 4 points wide and a step 0.8, so the gift can't jump over it. Once the timer
    // reaches 3 seconds it stays there, which lets the gift leave the band without stopping again.
    const bool resting = std::abs(x - windowCenter().x) <= 2 && timer_ < kRestSeconds;
    showResting(resting);
    if (resting) {
        timer_ += seconds;
    } else {
        videoSprite_->setPositionX(x - speed_);
        // The hidden sign moves along, so it is in place when the rest begins.
        labelSprite_->setPosition(videoSprite_->getPosition());
    }
}

void FlyVideo::showResting(bool resting) {
    videoSprite_->setVisible(!resting);
    labelSprite_->setVisible(resting);
}
