/*
 * Draws one row of the modes hub and opens its mode when the picture is tapped. The mode's number
 * picks the pictures, and the progress text is read afresh from that mode's own data whenever the
 * row is filled. A tap arrives from the hub's list handler and branches by mode: two modes push
 * their scene directly, while StarUnion first looks for a save and may hand a question back to the
 * hub. The static flag is shared by all rows and is lowered by the hub, not here.
 */
#include "classic/menu/MoreGameTableViewCell.h"

#include "app/ui/Builders.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MoreGameLayer.h"
#include "puzzle/select/puzzleManager.h"
#include "puzzle/select/puzzleSelectLayer.h"
#include "stage/model/GameManager.h"
#include "stage/select/StageTableLayer.h"
#include "starunion/model/JsonFile.h"
#include "starunion/model/StarUnionAudioPlayer.h"
#include "starunion/panels/StarUnionMenuUI.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

void launch(Scene* scene) {
    MainLayer::hideVesko();
    director().pushScene(scene, Transition::slideFromRight(0.5F));
}

}  // namespace

MoreGameTableViewCell* MoreGameTableViewCell::create(MoreGameLayer* modesHub, Mode mode) {
    auto* row = make<MoreGameTableViewCell>(modesHub);
    row->setScale(Block::s_scale);
    row->setData(mode);
    return row;
}

// Can be called again on the same row: the old children go first, and `picture_` is replaced. The
// enum's value is part of the file name, so Puzzle, as 2, loads `moregame_2.png`; reordering
// `Mode` would mix up the pictures.
void MoreGameTableViewCell::setData(Mode mode) {
    mode_ = mode;
    removeAllChildren();
    const int number = static_cast<int>(mode);
    picture_ = add(makeSprite(fmt::format("endLess/moregame_{}.png", number)),
                   {visibleSize().width / 2, kPictureHeight});
    picture_->add(makeSprite(fmt::format("endLess/moregame_title_{}.png", number)), {85, 27});
    picture_->add(fitted(makeOutlinedLabel(progressText(), 11), 84),
                  {mode == Mode::StarUnion ? 230 : 240, 26});
    if (mode == Mode::Puzzle) addNewRibbon();
}

// Puzzles show stages passed out of the total, stages show stars won out of the maximum, and
// StarUnion, which breaks out of the switch, shows its high score.
std::string MoreGameTableViewCell::progressText() const {
    switch (mode_) {
        case Mode::Puzzle:
            return fmt::format("{}/{}", puzzleManager::getInstance()->stagesPassed(),
                               puzzleManager::kStageCount);
        case Mode::Stage: {
            const GameManager* stages = GameManager::get();
            return fmt::format("{}/{}", stages->getStageAllStars(), stages->getStageMaxStars());
        }
        case Mode::StarUnion: break;
    }
    // Read before the score is taken. The result is ignored, so the row gets a label with or
    // without a save.
    JsonFile::readAndParseFile(union_key::kSaveFile);
    return localized("Highest_score", starUnion().highScore);
}

// Starts 30 short of the picture's right edge: on a picture 290 wide, the ribbon's left side is at
// 260.
void MoreGameTableViewCell::addNewRibbon() {
    Sprite* ribbon =
        picture_->add(anchored(makeSprite("bar.png"), anchor::kBottomLeft), {picture_->width() - 30, 30});
    ribbon->add(makeSprite("new.png"), ribbon->middle() + Vec2{3, 3});
}

// The row is taller and wider than what answers: a tap beside the picture does nothing, and the
// hub then leaves its buttons on.
void MoreGameTableViewCell::touchBegan(const Touch& touch) {
    if (isOpenPoping || !picture_->containsWorldPoint(touch.location)) return;
    switch (mode_) {
        case Mode::StarUnion: StarUnionBeginGame(); break;
        case Mode::Stage: StageSceneBeginGame(); break;
        case Mode::Puzzle: LimitStepBeginGame(); break;
    }
}

void MoreGameTableViewCell::StarUnionBeginGame() {
    // Raised before anything opens, so that no other row can launch while the question is up.
    isOpenPoping = true;
    MainLayer::trackInBothLanguages("点击更多游戏-星块拼图", "Click moregame starunion");
    playSound(Sound::Button);
    starUnion().isModeEntered = true;
    // A save that can be read leads to the question, with the new game answer first and the resume
    // answer second. Otherwise a new game opens at once.
    if (JsonFile::readAndParseFile(union_key::kSaveFile)) {
        modesHub_->askToResume(StarUnionMenuUI::onPopupOkClicked, StarUnionMenuUI::onPopupCancleClicked);
    } else {
        logInfo("StarUnionMenuUI::onGameStartEvent()");
        playUnionSelect();
        launch(StarUnionPlayUI::newGameScene());
    }
    StarUnionManager::statisticsData(statistics::NewGame);
}

// Leaves `isOpenPoping` down; the scene change itself makes the hub switch its buttons off.
void MoreGameTableViewCell::StageSceneBeginGame() {
    MainLayer::trackInBothLanguages("点击更多游戏-星星闯关", "Click moregame save star");
    playSound(Sound::Button);
    launch(StageTableLayer::scene());
}

void MoreGameTableViewCell::LimitStepBeginGame() {
    // Sets the flag and tests its old value in one step. While it is up, a tap ends here, without
    // a sound or a tracked event.
    if (std::exchange(puzzleSelectLayer::_isShowSeletTableLayer, true)) return;
    MainLayer::trackInBothLanguages("点击更多游戏-星星解谜", "Click moregame puzzle star");
    playSound(Sound::Button);
    launch(puzzleSelectLayer::scene());
}
