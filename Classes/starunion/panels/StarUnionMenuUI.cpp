/*
 * Lays out the mode's start screen and leads from it to play, to the shop or back. Whether a game
 * can be resumed is asked of the save file, both while the tiles are built and when one is
 * pressed. With a save, the new-game tile first puts a question, whose two answers are static and
 * either discard the saved game or resume it. Resuming is passed on through
 * starUnion().isResumeGame.
 */
#include "starunion/panels/StarUnionMenuUI.h"

#include "app/Skins.h"
#include "app/ui/Builders.h"
#include "app/widgets/AlertView.h"
#include "app/widgets/PausePlates.h"
#include "classic/hub/MainLayer.h"
#include "starunion/model/JsonFile.h"
#include "starunion/model/StarUnionAudioPlayer.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

// Marks the open question. While a child with this tag exists, the layer refuses touches, so the
// tiles behind it stay quiet.
constexpr int kQuestionTag = 1001;
constexpr int kUnavailableOpacity = 120;
constexpr float kSlideSeconds = 0.5F;
constexpr Size kTileSize{90, 30};

/// Across, the share is of what shows: a tall screen crops the window at the sides.
Vec2 shareOfWindow(float x, float y) {
    // With 400 of 480 points showing from x = 40, a share of 0.3 gives 40 + 120 = 160. Heights are
    // shares of the full window.
    return {visibleOrigin().x + visibleSize().width * x, winSize().height * y};
}

// Parses the file on each call, so the answer follows its present content. A file that cannot be
// read or parsed counts as no saved game.
bool hasSavedGame() {
    return JsonFile::readAndParseFile(union_key::kSaveFile);
}

void slideTo(Scene* play) {
    director().replaceScene(play, Transition::slideFromRight(kSlideSeconds));
}

void startNewGame() {
    logInfo("StarUnionMenuUI::onGameStartEvent()");
    playUnionSelect();
    slideTo(StarUnionPlayUI::newGameScene());
}

void resumeGame() {
    playUnionSelect();
    // Set before scene() builds the play screen, which would otherwise be created without knowing
    // that it resumes a game.
    starUnion().isResumeGame = true;
    slideTo(StarUnionPlayUI::scene());
}

}  // namespace

void StarUnionMenuUI::onPopupOkClicked() {
    // Both scores must be loaded before the file is cleared below, or the record of the abandoned
    // game would be lost.
    JsonFile::readCurScore(union_key::kSaveFile);
    JsonFile::readHighScore(union_key::kSaveFile);
    // The score of the game that is given up still counts as a record.
    StarUnionSaveData& save = unionSave();
    // Updates the save data and the running game together. A saved score of 5200 against a best of
    // 4800 makes both bests 5200; with 4000 neither changes.
    if (save.highScore < save.curScore) starUnion().highScore = save.highScore = save.curScore;
    JsonFile::clearSaveDataFile(union_key::kSaveFile);
    startNewGame();
    MainLayer::hideVesko();
}

void StarUnionMenuUI::onPopupCancleClicked() {
    resumeGame();
    MainLayer::hideVesko();
}

void StarUnionMenuUI::initUI() {
    addSkinnedSky(this, -2, -1);
    addStartTiles(hasSavedGame());
    addButton(this, makeButton("su_backmenubtn.png", {this, &StarUnionMenuUI::onBackMenuEvent}),
              shareOfWindow(0.18F, 0.9F));
    addButton(this, makeLuckyStarPlate({this, &StarUnionMenuUI::onLuckStarEvent}),
              shareOfWindow(0.79F, 0.9F));
    add(makeSmallCup(), shareOfWindow(0.4F, 0.9F));
    add(fitted(makeLabel(std::to_string(starUnion().highScore), fontSizeFor(18), kBestScoreColor), 42),
        shareOfWindow(0.5F, 0.9F));
    addTitle(shareOfWindow(0.5F, 0.75F), 0.6F);
    addTips();
    setKeypadEnabled(true);
}

void StarUnionMenuUI::addStartTiles(bool hasSave) {
    addButton(this,
              makePausePlate("su_newgamebtn.png", {250, 167, 3}, kTileSize,
                             {this, &StarUnionMenuUI::onGameStartEvent}),
              shareOfWindow(0.3F, 0.2F));
    MenuItem* resume = makePausePlate("su_continueBtn.png", {150, 188, 67}, kTileSize,
                                      {this, &StarUnionMenuUI::onContinueEvent});
    // Cascading passes the plate's opacity on to the icon, so that without a save the whole tile
    // looks faint. It is still registered as a button; onContinueEvent() turns the press away.
    addButton(this, resume, shareOfWindow(0.7F, 0.2F))->setCascadeOpacity(true);
    if (!hasSave) resume->setOpacity(kUnavailableOpacity);
}

void StarUnionMenuUI::addTips() {
    Node* board = add(makeNineSlice("su_btnback_nei.png", 9, {226, 180}), shareOfWindow(0.5F, 0.445F));
    board->add(makeSprite("un_menucenterfont.png"), {board->width() / 2, 0.63F * board->height()});
    Label* tips = scaled(makeParagraph(localized("littletips"), 10, {233, 0}), 0.95F);
    board->add(anchored(tips, anchor::kLeft), {2, 0.175F * board->height()})->setColor(kNoteColor);
}

bool StarUnionMenuUI::onTouchBegan(const Touch& touch) {
    return !getChildByTag(kQuestionTag) && StarUnionUiInterface::onTouchBegan(touch);
}

void StarUnionMenuUI::onGameStartEvent() {
    // The first press sets the flag and passes, and later ones return here. It is not reset,
    // because both the question's answers and a direct start replace this scene.
    if (std::exchange(busy_, true)) return;
    if (hasSavedGame()) {
        addChild(
            AlertView::create(localized("existGame"), localized("WhetherToContinue"), localized("Restart"),
                              localized("Continuethegame"), onPopupOkClicked, onPopupCancleClicked),
            0, kQuestionTag);
    } else {
        startNewGame();
    }
    StarUnionManager::statisticsData(statistics::NewGame);
}

void StarUnionMenuUI::onContinueEvent() {
    // The file is checked again here, since the faint look of the tile does not stop it from being
    // pressed.
    if (busy_ || !hasSavedGame()) return;
    StarUnionManager::statisticsData(statistics::StartScreenContinue);
    resumeGame();
}

void StarUnionMenuUI::onBackKey() {
    // The shop button sets this lock, so the back key does not leave the screen underneath an open
    // shop.
    if (!starUnion().isTouchLocked) onBackMenuEvent();
}

void StarUnionMenuUI::onBackMenuEvent() {
    StarUnionManager::statisticsData(statistics::Leave);
    transitionSceneUnionMenu(true);
}

void StarUnionMenuUI::transitionSceneUnionMenu(bool back) {
    // Going on this way leaves isResumeGame as it is, unlike resumeGame().
    if (!back) return slideTo(StarUnionPlayUI::scene());
    hideSnow(this);
    director().popScene(Transition::slideFromLeft(kSlideSeconds));
}

void StarUnionMenuUI::onLuckStarEvent() {
    starUnion().isTouchLocked = true;
    StarUnionManager::statisticsData(statistics::Shop);
    MainLayer::onShop();
}
