/*
 * Runs the end of a stage as a sequence of phases driven by onUpdate. popStars lowers the shown
 * bonus as the leftover blocks vanish, countBonus moves what is left of it into the score by
 * instalments, and then the stage's outcome picks the next stage, the revive offer or the
 * settlement. In the last two cases the updates idle until the layers on top call back through
 * getResultState.
 */
#include "classic/states/ResultState.h"

#include "app/CappedSum.h"
#include "app/effects/EasyOut.h"
#include "app/effects/MovingLabel.h"
#include "app/ui/Builders.h"
#include "classic/board/BoardTags.h"
#include "classic/board/Scoring.h"
#include "classic/hub/MainLayer.h"
#include "classic/saves/ClassicsManager.h"
#include "classic/states/SettleAccountsLayer.h"
#include "rewards/level/LevelUpAwardLayer.h"
#include "rewards/missions/AchievementManager.h"

namespace {

/// The host's numbers for its achievements.
enum HostAchievement { kClearedStage1, kPaidForRevive, kClearedStage10, kClearedStage20 };

/// Counts a pause down, and says whether it is over.
bool isOver(float& pause, float seconds) {
    // The pause keeps falling below zero, so once over it stays over on later calls.
    pause -= seconds;
    return pause <= 0;
}

// Stages up to 30 each send their own label, later ones only every fifth: 35 gives 35 - 5 + 1 =
// 31, 40 gives 32, and 33 sends no labelled event. Above 100 the event in both languages has one
// shared name, while the labelled one still goes out for 105 or 110.
void trackClearedStage(int stage) {
    constexpr int kLastLabelledOneByOne = 30;
    constexpr int kLastNamed = 100;
    const std::string event = fmt::format("完成关卡{} ", stage);
    if (stage <= kLastLabelledOneByOne || stage % 5 == 0) {
        const int beyond = std::max(stage - kLastLabelledOneByOne, 0);
        MainLayer::trackEvent(event, fmt::format("{} ", stage - beyond + beyond / 5));
    }
    if (stage > kLastNamed) return MainLayer::trackInBothLanguages("完成关卡101以后 ", "Finish level 101");
    MainLayer::trackInBothLanguages(event, fmt::format("Finish level {}", stage));
    logInfo("stage = {}", stage);
}

// Takes the stage as the player counts it, from 1, so callers add 1 to stageIndex.
void reportClearedStage(int stage) {
    AchievementManager::AddMilestone(AchievementType::StagesPassed, stage);
    if (stage == 9) MainLayer::purchase(Request::StageNineCleared);
    if (stage == 1) MainLayer::unlockAchievement(kClearedStage1);
    if (stage == 10) MainLayer::unlockAchievement(kClearedStage10);
    if (stage == 20) MainLayer::unlockAchievement(kClearedStage20);
    trackClearedStage(stage);
}

}  // namespace

// Sets phase, pauses and counters anew, because the same state can be entered again for a later
// stage.
void ResultState::onEnter() {
    live_ = this;
    phase_ = Phase::PoppingStars;
    popPause_ = 1;
    transferPause_ = endPause_ = 0.5;
    poppedAtOnce_ = false;
    owner->stopEventClock();

    // Both counts start equal, so popStars leaves the opening text alone until the first block is
    // gone.
    starsShown_ = resultStarsLeft = owner->destroyRemainingBlocks();
    resultBonusLeft = owner->getBonus(resultStarsLeft);
    // Fixed before the bonus has flowed, while the score itself only reaches this sum at the end
    // of countBonus.
    owner->resultFinalScore = owner->score + resultBonusLeft;
    bonusLabel_ = addLabel(localized(owner->isRevivedStage() ? "reward2500" : "reward2000"), 180, 0.35);
    starsLeftLabel_ = addLabel(localized("lastStars", resultStarsLeft), 150, 0.3);
    starsLeftLabel_->runAction(act::blink(1, 10));
}

Label* ResultState::addLabel(Words text, float y, float scale) {
    auto* label = scaled(MovingLabel::labelWithString(std::move(text), {160, y}, centerUpHeight), scale);
    // The later phases and onExit still use the label's pointer, so it must not remove itself once
    // it stops moving.
    label->setRemoveWhenIdle(false);
    owner->addChild(label, board_z::kMessage);
    return label;
}

void ResultState::onUpdate(float seconds) {
    switch (phase_) {
        case Phase::PoppingStars: return popStars(seconds);
        case Phase::CountingBonus: return countBonus(seconds);
        // The offer and the settlement wait for the player.
        case Phase::OfferingRevive:
        case Phase::Settling: return;
    }
}

void ResultState::onExit() {
    // From here on a layer that asks for the live state gets null and leaves the game alone.
    live_ = nullptr;
    owner->removeChild(bonusLabel_);
    owner->removeChild(starsLeftLabel_);
    MainLayer::submitScroe(owner->bestScore);
    owner->dismissStageClear();
}

void ResultState::popStars(float seconds) {
    owner->updateBlocks(seconds);
    const int onBoard = owner->numberOfBlocks();
    // The bonus follows the number popped so far: with 5 left at the start and 3 still on the
    // board it is getBonus(2). At the last pop it equals resultBonusLeft.
    const int bonus = owner->getBonus(resultStarsLeft - onBoard);
    if (std::exchange(starsShown_, onBoard) != onBoard) {
        bonusLabel_->setString(localized("rewardNum", bonus));
        bonusLabel_->runAction(act::sequence(act::scaleTo(0.05, 0.5), act::scaleTo(0.15, 0.4)));
    }
    // When the popped blocks have used up the bonus, the rest go at once. The flag makes sure this
    // is asked only once per stage end.
    if (bonus == 0 && !std::exchange(poppedAtOnce_, true)) owner->destroyBlocksImmediately();
    // The order matters: isOver is reached only with an empty board, so the pause starts after the
    // last block.
    if (onBoard == 0 && isOver(popPause_, seconds)) startCounting();
}

void ResultState::startCounting() {
    phase_ = Phase::CountingBonus;
    // With nothing to transfer, the wait, the fireworks and the applause are skipped, and
    // countBonus goes straight to its closing pause.
    if (resultBonusLeft == 0) {
        transferPause_ = 0;
        return;
    }
    bonusLabel_->runAction(act::spawn(EasyOut::create(1, fromTop(160, 330), 0.3), act::scaleTo(0.2, 0.4)));
    // A bonus of 2000 asks for 2000 / 100 + 5 = 25.
    owner->createFireworks(resultBonusLeft / 100 + 5, 0);
    playSound(Sound::Applause);
}

void ResultState::countBonus(float seconds) {
    if (isOver(transferPause_, seconds) && resultBonusLeft > 0) {
        const int instalment = bonusInstalment(resultBonusLeft);
        owner->score = cappedSum(owner->score, instalment);
        resultBonusLeft -= instalment;
        bonusLabel_->setString(localized("rewardNum", resultBonusLeft));
        owner->updateScore();
        // Checked after each instalment, as the bonus itself can lift the score to the target.
        owner->checkStageClear();
    }
    // The closing pause runs only when the bonus is empty and the shown score has caught up, since
    // the earlier tests cut the line short. Once it is over, the steps below are tried again every
    // frame until one of them changes the phase or the state.
    if (resultBonusLeft > 0 || owner->shownScore != owner->score || !isOver(endPause_, seconds)) return;
    // An offer that opened under a level's award would take its touches, and run out unseen.
    if (LevelUpAwardLayer::isAnyShown()) return;
    if (!owner->isStageCleared()) {
        offerRevive();
    } else if (owner->hasNextStage()) {
        changeStage();
    } else {
        settleLastStage();
    }
}

void ResultState::changeStage() {
    logInfo("currStage {}, {}", owner->stageIndex, owner->score);
    reportClearedStage(owner->stageIndex + 1);
    // Revives are counted per stage, and the price in getNeededStars depends on the count.
    owner->reviveCount = 0;
    owner->changeState(StateId::Stage);
}

/// The last stage cleared ends the game as a lost one ends, with its settlement, though with nothing to
/// revive.
void ResultState::settleLastStage() {
    logInfo("last stage cleared: {}, {}", owner->stageIndex, owner->score);
    reportClearedStage(owner->stageIndex + 1);
    phase_ = Phase::Settling;
    hideLabels();
    // The second argument of addChild is the z-order, so the constant only sets the depth and
    // removal by tag does not find the settlement.
    owner->addChild(SettleAccountsLayer::create(), hub_tag::kReviveOffer);
}

// The offer shows this price and paymentSucess takes it. They agree because stageIndex and
// reviveCount stay as they are until revive.
int ResultState::getNeededStars() const {
    return reviveCost(owner->stageIndex, owner->reviveCount);
}

void ResultState::offerRevive() {
    phase_ = Phase::OfferingRevive;
    owner->showLifeLayer(getNeededStars());
    hideLabels();
}

void ResultState::hideLabels() {
    bonusLabel_->setVisible(false);
    // A blink switches visibility itself, so it has to stop before the label is hidden.
    starsLeftLabel_->stopAllActions();
    starsLeftLabel_->setVisible(false);
}

void ResultState::paymentSucess() {
    // If the stars cannot be taken, nothing changes and the offer stays open.
    if (!owner->removeProp(kPropLuckyStars, getNeededStars())) return;
    MainLayer::unlockAchievement(kPaidForRevive);
    AchievementManager::AddEvent(AchievementType::Revives, 1, 0);
    revive();
    // Sent after revive has raised the count, so the first revive reports 1.
    MainLayer::trackEvent(fmt::format("使用{}次复活 ", owner->reviveCount));
}

void ResultState::completeVideo() {
    revive();
    MainLayer::trackEvent(fmt::format("使用{}次复活", owner->reviveCount));
}

// Replays the failed stage. With stageIndex 6 the index drops to 5 and the intro brings it back to
// 6. revivedJustNow has to be set before the intro ends, because StageState::onExit reads and
// clears it.
void ResultState::revive() {
    owner->revivedJustNow = true;
    owner->showPopup(false);
    owner->removeChildByTag(hub_tag::kReviveOffer);
    owner->removeChildByTag(hub_tag::kEventsWindow);
    ++owner->reviveCount;
    owner->resetStage();
    // The intro moves on by one stage and clears the mark of a revive.
    --owner->stageIndex;
    owner->changeState(StateId::Stage);
    owner->setRevivedStage(true);
    // Going to the background for the video has saved the game as lost.
    owner->saveGame();
    MainLayer::showVesko(VESKO::ClassicPlay);
}

// Clears whatever still covers the board and ends the game. The settlement calls it from
// removeSelf, after it has left the tree.
void ResultState::testGameOver() {
    if (owner->inEventSubMode()) {
        owner->isBoardBusy = false;
    } else {
        settings::setBool(ClassicsManager::kGiftUsedKey, false);
        settings::flush();
    }
    owner->showPopup(false);
    owner->removeChildByTag(hub_tag::kReviveOffer);
    owner->reviveCount = 0;
    owner->changeState(StateId::GameOver);
}
