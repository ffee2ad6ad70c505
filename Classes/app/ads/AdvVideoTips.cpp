/*
 * Shows the stars earned by a video, pays them through a flying star, and can count down to the
 * next free video. `showStarFlyView` marks the stars as owed, and `addStars` pays them once,
 * either when the star arrives or when the player starts another video first. `loadView` reuses
 * the same offer for a new amount by rebuilding its panel. The countdown reads its step and
 * elapsed time from `AdvManager` and brings the play button back when the wait is over.
 */
#include "app/ads/AdvVideoTips.h"

#include "app/ads/AdvManager.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "app/widgets/Garland.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/play/DororAvuruzScene.h"

namespace {

constexpr int kActionButtonTag = 20;
constexpr float kFlightDelay = 0.4F;
constexpr float kFlightSeconds = 0.5F;
constexpr Color kTimeColor{253, 237, 2};

/// Negative once the next free video is due.
int secondsUntilNextVideo(const AdvManager& pacing) {
    const int step = pacing.videoPolling;
    if (step < 0 || step >= std::ssize(AdvManager::kCoolDowns)) return -1;
    const AdvManager::TimeDifference passed = pacing.getDifTime();
    const int wait = AdvManager::kCoolDowns[step];
    // At step 0, with 2:10 passed, (5 - 2) * 60 - 10 leaves 170 seconds, shown as 02:50. At step
    // 2, with 0:30:15 passed, the wait is 120 minutes and 5385 seconds are left, shown as
    // 01:29:45.
    const int minutes = step < AdvManager::kFirstStepInHours ? wait : (wait - passed.hours) * 60;
    return (minutes - passed.minutes) * 60 - passed.seconds;
}

std::string clockText(int seconds) {
    const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds < 3600 ? minutesAndSeconds : fmt::format("{:02}:{}", seconds / 3600, minutesAndSeconds);
}

}  // namespace

bool AdvVideoTips::init() {
    AdvVideoView::init();
    addBalanceHeader();
    addElements();
    return true;
}

void AdvVideoTips::showStarFlyView() {
    starsOwed_ = true;
    scheduleOnce(&AdvVideoTips::runStarFlyAnimation, kFlightDelay);
}

void AdvVideoTips::playVideo() {
    // Must come before the next video, since `loadView` overwrites `stars_` and removes the panel
    // that carries the flying star.
    addStars();
    AdvVideoView::playVideo();
}

void AdvVideoTips::showTimeLabel() {
    const int left = std::max(secondsUntilNextVideo(*AdvManager::getInstance()), 0);
    timeLabel_ = makeLabel(clockText(left), 15, kTimeColor);
    const std::array line{makeLabel(localized("lifedes1"), 15), timeLabel_,
                          makeLabel(localized("lifedes2"), 15)};

    Vec2 pen = panel_->middle() - Vec2{0, 50};
    // Moves the pen back by half of the total width, so the three labels are centred as one line:
    // widths of 40, 50 and 30 start it 60 points left of the middle.
    for (const Label* label : line) pen.x -= label->width() / 2;
    for (Label* label : line) {
        panel_->add(anchored(label, anchor::kLeft), pen);
        pen.x += label->width();
    }
    // If the wait is still running, the button stays as it was.
    if (AdvManager::getInstance()->isGetAward()) createVideoButton(true);
    schedule(&AdvVideoTips::refreshTimeLabel);
}

void AdvVideoTips::loadView(int stars) {
    stars_ = stars;
    // The countdown writes to `timeLabel_`, which goes with the old panel, so it has to stop
    // first. The new panel has no countdown until `showTimeLabel` is called again.
    unschedule(&AdvVideoTips::refreshTimeLabel);
    removeChild(panel_);
    addElements();
}

void AdvVideoTips::createVideoButton(bool play) {
    actionMenu_->removeChildByTag(kActionButtonTag);
    MenuItem* button = play ? makeButton("daily_ok.png", [this] { playVideo(); })
                            : makeButton("ok_mission.png", [this] { close(); });
    actionMenu_->add(button, {panel_->width() / 2, 30}, 0, kActionButtonTag);
}

void AdvVideoTips::addElements() {
    panel_ = addPanel("video_tips.png");
    Node* inner = panel_->add(MainLayer::MakePanelBg(250, 190), panel_->middle() + Vec2{0, 10});
    inner->add(makeSprite("bg_effect1.png"), inner->middle())->runAction(spinForever(12, -180));
    addGarland(panel_);
    panel_->add(makeSprite("video_tips_text.png"), panel_->middle() + Vec2{0, 47});
    addReward();
    actionMenu_ = addMenu(panel_);
    createVideoButton(true);
}

void AdvVideoTips::addReward() {
    const Vec2 joint = panel_->middle() - Vec2{0, 5};
    Sprite* star = panel_->add(anchored(makeSprite("lucky_star.png"), anchor::kRight), joint);
    panel_->add(anchored(makeOutlinedLabel(fmt::format("×{}", stars_), 30), anchor::kLeft), joint);
    starStart_ = star->boundingBox().center();
    // The point from `fromTop` is for the star's lower left corner. Adding half the star's size
    // gives its centre, and subtracting the panel's origin gives panel coordinates, because the
    // star flies as a child of the panel.
    starTarget_ = fromTop(218, 437) + star->middle() - panel_->boundingBox().origin;
}

void AdvVideoTips::runStarFlyAnimation() {
    // The shift is read only now, as the balance may have been moved aside since the panel was
    // built.
    flyStar(panel_, starStart_, starTarget_ + balanceShift(), kFlightSeconds, [this] { addStars(); });
}

void AdvVideoTips::addStars() {
    // Whichever caller comes first clears the flag, so the other one pays nothing.
    if (!std::exchange(starsOwed_, false)) return;
    g_mainLayer->addProp(kPropLuckyStars, stars_);
    DororAvuruzScene::_updateShopsLabel = true;
}

void AdvVideoTips::refreshTimeLabel() {
    const int left = secondsUntilNextVideo(*AdvManager::getInstance());
    timeLabel_->setString(clockText(std::max(left, 0)));
    if (left >= 0) return;
    unschedule(&AdvVideoTips::refreshTimeLabel);
    createVideoButton(true);
}
