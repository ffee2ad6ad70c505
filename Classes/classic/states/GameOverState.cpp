#include "classic/states/GameOverState.h"

#include "app/effects/MovingLabel.h"
#include "app/ui/Builders.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/board/BoardTags.h"
#include "classic/hub/MainLayer.h"
#include "classic/states/SettleAccountsLayer.h"

namespace {

constexpr float kGameOverSeconds = 3.5;

}  // namespace

void GameOverState::onEnter() {
    playSound(Sound::GameOver);
    owner->inputLocked = true;
    secondsLeft_ = kGameOverSeconds;
    auto* label = scaled(MovingLabel::labelWithString(verdict(), {160, 240}, centerUpHeight), 0.1);
    label->runAction(act::sequence(act::spawn(act::rotateBy(0.5, 360), act::scaleTo(0.5, 0.6)),
                                   act::delay(2.5), act::fadeOut(1)));
    owner->addChild(label, board_z::kMessage, board_tag::kGameOver);
    // The settlement's toast would still be fading where the verdict turns.
    ZivarLoadingTips::dismiss();
    // The machine still reports the result, so this records the game as lost.
    owner->saveGame();
}

std::string GameOverState::verdict() const {
    if (!owner->inEventSubMode() || owner->score >= eventGoal(owner->eventSubMode))
        return localized("gameOver");
    return owner->eventSubMode == EventSubMode::Hearts ? "挑战失败" : "挑战失败，继续加油！";
}

void GameOverState::onUpdate(float seconds) {
    secondsLeft_ -= seconds;
    if (secondsLeft_ <= 0) owner->changeState(StateId::Menu);
}

void GameOverState::onExit() {
    owner->removeChildByTag(board_tag::kGameOver);
    owner->backToMainMenu();
    owner->inputLocked = false;
    // A player who has just watched a video is spared another advertisement.
    if (!std::exchange(SettleAccountsLayer::isLookVideoSuccess, false))
        MainLayer::purchase(Request::Interstitial);
}
