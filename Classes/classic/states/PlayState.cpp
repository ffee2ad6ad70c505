#include "classic/states/PlayState.h"

#include "classic/hub/MainLayer.h"

void PlayState::onEnter() {
    owner->createBlocks();
    // The machine still reports the intro, so this keeps the stage's start in case the run ends abruptly.
    owner->saveGame();
    owner->enableOptionButton();
    owner->propMenu->setVisible(true);
    owner->setPropButtonsEnabled(true);
    owner->RefreshLuckStarsLabel();
    if (owner->inEventSubMode()) owner->showBridge();
    owner->checkStageClear();
    owner->BeginAI();
}

void PlayState::onUpdate(float seconds) {
    if (!owner->isBoardBusy) return;
    if (owner->isAllBlockCalmDown()) {
        if (!owner->isAnySolution()) owner->changeState(StateId::Result);
        owner->isBoardBusy = false;
        return;
    }
    owner->updateBlocks(seconds);
    owner->checkBlanks(false);
    owner->fillEmptyColumns();
}

void PlayState::onExit() {
    owner->disableOptionButton();
    owner->setPropButtonsEnabled(false);
}
