// The labels over the classic board, and the best score.

#include "app/effects/EasyOut.h"
#include "app/effects/MovingLabel.h"
#include "app/ui/Builders.h"
#include "classic/board/BoardTags.h"
#include "classic/board/Scoring.h"
#include "classic/hub/MainLayer.h"
#include "classic/saves/ClassicsData.h"
#include "rewards/titles/TAchievementManager.h"

namespace {

constexpr Vec2 kLevelPlace{18, 458};
constexpr Vec2 kTargetPlace{150, 458};
constexpr Vec2 kScorePlace{160, 421};
// The timer shares the level label's place; initStageLabels() shows one of the two at a time.
constexpr Vec2 kTimerPlace{18, 458};
/// From a label's place to where it waits above the screen.
constexpr Vec2 kOffScreen{0, 250};
constexpr float kSlideSeconds = 1;

constexpr Color kScoreGold{255, 226, 102};
constexpr Color kHeartsPink{255, 85, 185};
constexpr Color kRefillOrange{254, 77, 23};

MovingLabel* addLastingLabel(Node* hub, Vec2 place, int size, float maxWidth) {
    MovingLabel* label = MovingLabel::labelWithString("", place, true, size);
    // These labels stay for the whole life of the hub and are merely given new texts, so they must
    // not remove themselves when they stop moving.
    label->setRemoveWhenIdle(false);
    label->setMaxWidth(maxWidth);
    hub->addChild(label, board_z::kScoreBoard);
    return label;
}

void slide(Node* label, Vec2 place) {
    // A slide that is still running the other way would pull against the new one.
    label->stopAllActions();
    label->runAction(EasyOut::create(kSlideSeconds, FitPoint(place, upHeight), 0.15));
}

}  // namespace

// Has to run before the other methods here, which use the labels without a test. The level,
// target, score and timer labels start above the screen, from where showScoreBoard() brings them
// in.
void MainLayer::addScoreBoard() {
    bestScoreLabel = addLastingLabel(this, {155, 452}, 16, 130);
    bestScoreLabel->setString(localized("Highest_score", bestScore));
    levelLabel = anchored(addLastingLabel(this, kLevelPlace + kOffScreen, 17, 72), anchor::kLeft);
    targetLabel = addLastingLabel(this, kTargetPlace + kOffScreen, 17, 112);
    scoreLabel = addLastingLabel(this, kScorePlace + kOffScreen, 30, 100);
    scoreLabel->setColor(kScoreGold);
    timerLabel = hidden(anchored(addLastingLabel(this, kTimerPlace + kOffScreen, 17, 76), anchor::kLeft));

    scoreStrip_ = hidden(anchored(makeSprite("bg_hiscore.png"), anchor::kBottom));
    // Stretches the strip sideways to the full visible width; its height stays as it is.
    scoreStrip_->setScaleX(visibleSize().width / scoreStrip_->width());
    add(scoreStrip_, fromTop(160, 366), board_z::kBackdrop);
}

void MainLayer::showScoreBoard() {
    slide(levelLabel, kLevelPlace);
    slide(targetLabel, kTargetPlace);
    slide(scoreLabel, kScorePlace);
    slide(timerLabel, kTimerPlace);
    scoreStrip_->setVisible(true);
    // Timed for the end of the slide, to put the labels exactly on their places.
    scheduleOnce(&MainLayer::resetScoreBoardPosition, kSlideSeconds);
}

/// The slide only ever gets close.
void MainLayer::resetScoreBoardPosition() {
    levelLabel->setPosition(FitPoint(kLevelPlace, upHeight));
    targetLabel->setPosition(FitPoint(kTargetPlace, upHeight));
    scoreLabel->setPosition(FitPoint(kScorePlace, upHeight));
    timerLabel->setPosition(FitPoint(kTimerPlace, upHeight));
}

void MainLayer::hideScoreBoard() {
    // If the board is hidden within a second of being shown, the pending correction would
    // otherwise put the labels back on the screen.
    unschedule(&MainLayer::resetScoreBoardPosition);
    slide(levelLabel, kLevelPlace + kOffScreen);
    slide(targetLabel, kTargetPlace + kOffScreen);
    slide(scoreLabel, kScorePlace + kOffScreen);
    scoreStrip_->setVisible(false);
}

// Writes the level text in both kinds of game and lets visibility choose between level and timer.
// stageIndex counts from 0, so index 0 reads as level 1.
void MainLayer::initStageLabels() {
    levelLabel->setString(localized("levelNum", stageIndex + 1));
    levelLabel->setVisible(!inEventSubMode());
    timerLabel->setVisible(inEventSubMode());
    if (inEventSubMode()) {
        timerLabel->setString(fmt::format("限时: {}s", timeLeft));
        timerLabel->setColor(eventSubMode == EventSubMode::Hearts ? kHeartsPink : kRefillOrange);
        // Shows the challenge's own goal, because getClearScore() returns the unreachable target
        // during a challenge.
        targetLabel->setString(fmt::format("目标: {}", eventGoal(eventSubMode)));
    } else {
        targetLabel->setString(localized("targetNum", getClearScore()));
    }
    logInfo("stage = {}, clearStr = {}", levelLabel->getString(), targetLabel->getString());
}

// Moves the shown number one step towards the real score. The best score follows the shown number,
// so both labels count up together.
void MainLayer::updateScore() {
    shownScore = countTowards(shownScore, score);
    // Equality means that the count has caught up, so titles hear nothing while the number is
    // still running.
    if (score != 0 && shownScore == score) titles().addEvent(stageIndex);
    const auto shown = static_cast<int>(shownScore);
    // Without a slot, the label still counts but nothing is recorded.
    if (currentSlot) {
        raiseBestScore(shown);
        currentSlot->maxStage = std::max(currentSlot->maxStage, stageIndex);
    }
    scoreLabel->setString(std::to_string(shown));
}

/// Every slot keeps its own best score, but only the plain game's is on show.
void MainLayer::raiseBestScore(int reached) {
    currentSlot->bestScore = std::max(currentSlot->bestScore, reached);
    // Equalling the best score is not a new best: with 5000 on show, 5000 returns here and 5001
    // goes on.
    if (currentSlot->type != 0 || reached <= bestScore) return;
    bestScore = reached;
    isNewBest = true;
    bestScoreLabel->setString(localized("Highest_score", bestScore));
}

void MainLayer::showHighScore(bool shown) {
    bestScoreLabel->setVisible(shown);
}
