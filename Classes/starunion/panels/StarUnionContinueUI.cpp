/*
 * Offers to go on with the game for lucky stars, or lets it end. Accepting records a revive and
 * asks the play screen for new pieces. Declining hides the panel at once, starts the removal of
 * the blocks, and after a fixed wait hands over to the play screen's controlUI().
 */
#include "starunion/panels/StarUnionContinueUI.h"

#include "app/ui/Builders.h"
#include "app/widgets/PausePlates.h"
#include "classic/hub/MainLayer.h"
#include "rewards/missions/AchievementManager.h"
#include "starunion/model/JsonFile.h"
#include "starunion/model/StarUnionAudioPlayer.h"
#include "starunion/panels/StarUnionGameOverUI.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

// Counted from the start of the removal, not from its end, so a longer removal needs a larger
// value here.
constexpr float kRingWipeSeconds = 1;

NineSlice* makeBoard(std::string_view picture, Size size) {
    NineSlice* board = anchored(makeNineSlice(picture, 9, size), {0.45F, 0.45F});
    board->setOpacity(250);
    return board;
}

}  // namespace

void StarUnionContinueUI::initUI() {
    // The boards hang a little to the right of the origin, and what stands on them goes along.
    constexpr float kMiddle = 9;
    add(makeDimmer(120), -windowCenter());
    addChild(makeBoard("su_btnback_wai.png", {210, 202}));
    addChild(makeBoard("su_btnback_nei.png", {178, 122}));
    add(scaled(makeSprite("suc_refresh.png"), 0.9F), {kMiddle, 35});
    messageLabel_ = add(fitted(makeLabel("", fontSizeFor(10), kNoteColor), 166), {kMiddle, -14.14F});
    // Writes through messageLabel_, so it has to follow the label's creation. The price is the one
    // at this moment; a later change shows only after another call.
    setLabelLuckStarFont();

    addButton(this, makeButton("suc_closebtn.png", {this, &StarUnionContinueUI::onCloseBtnEvent}),
              {88.2F, 75.75F});
    MenuItem* tile = makeBlankPlate({150, 188, 67}, {90, 25}, {this, &StarUnionContinueUI::onContinue});
    tile->add(scaled(makeSprite("su_continueBtn.png"), 0.82F), tile->middle());
    addButton(this, tile, {kMiddle, -74.74F});
}

void StarUnionContinueUI::setLabelLuckStarFont() {
    messageLabel_->setString(localized("clickResumePlayGame", StarUnionGameOverUI::getRetryPrice()));
}

bool StarUnionContinueUI::onTouchBegan(const Touch& touch) {
    // While the main layer locks input, the touch is refused before any button can act on it.
    return !g_mainLayer->inputLocked && StarUnionUiInterface::onTouchBegan(touch);
}

void StarUnionContinueUI::onContinue() {
    AchievementManager::AddEvent(AchievementType::Revives, 1, 0);
    starUnion().playUI->onRefreshPattern();
}

void StarUnionContinueUI::onCloseBtnEvent() {
    dismiss();
    StarUnionManager::statisticsData(statistics::Revives, starUnion().continueCount);
    StarUnionManager::statisticsData(statistics::ContinueDeclined);
    AchievementManager::AddEvent(AchievementType::StarUnionScore, starUnion().curScore, 0);
    // The sequence runs on this layer although it is already hidden. The layer must therefore
    // outlive the wait, and a slideIn() in the meantime would cancel the hand-over, since it stops
    // all actions.
    runAction(act::sequence(act::call(this, &StarUnionContinueUI::runGameoverBlocksRemoveAction),
                            act::delay(kRingWipeSeconds),
                            act::call(this, &StarUnionContinueUI::openGameOverUI)));
    // Done without waiting for the sequence, so the ended game's save is already cleared while the
    // blocks are still being removed.
    JsonFile::clearSaveDataFile(union_key::kSaveFile);
}

void StarUnionContinueUI::runGameoverBlocksRemoveAction() {
    starUnion().gameoverBlocksRemoveAction();
}

void StarUnionContinueUI::openGameOverUI() {
    playUnionEffect("su_gameover");
    starUnion().playUI->controlUI(this);
}
