/*
 * Builds the playing field from the board's cells and turns touches into strokes on it. A touch
 * picks the head of a path, a move event steps that head at most one cell towards the finger, and
 * the lift commits the stroke, refreshes the bricks and labels and looks for a win. The rules and
 * the state of the paths live in `board_`; the code here converts positions, passes them on and
 * shows what came of them.
 */
#include "classic/hub/MainLayer.h"
#include "linkstars/data/LevelData.h"
#include "linkstars/play/Brick.h"
#include "linkstars/play/GamePlay.h"
#include "linkstars/screens/PopupBase.h"

namespace {

constexpr float kTrayMargin = 3;
constexpr float kTrayInset = 9;
constexpr int kMarkerOpacity = 100;
constexpr int kJoinedMarkerOpacity = 200;
constexpr int kHighestChime = 7;

/// The board of package `n` has this many more cells a side than `n`.
constexpr int kSizeOverPackage = 4;
// Packages 1 to 3 ask for no interstitial. In the others, package 0 included, a win on level 5,
// 10, 15 and so on does.
constexpr int kAdFreePackages = 3;
constexpr int kLevelsPerInterstitial = 5;

void reportWin(int package, int level) {
    if (package != 0) {
        MainLayer::trackEvent(fmt::format("通过星星连线{0}*{0}第{1}关", package + kSizeOverPackage, level));
    }
    const bool adFree = package >= 1 && package <= kAdFreePackages;
    if (!adFree && level % kLevelsPerInterstitial == 0) MainLayer::purchase(Request::Interstitial);
}

}  // namespace

void GamePlay::addBoard() {
    boardNode = baseLayer->add(Layer::create(), {0, 0});
    // The half sizes already reach half a gap beyond the outer cells; the margin adds 3 more on
    // every side.
    const Size tray{2 * (layout_.halfWidth() + kTrayMargin), 2 * (layout_.halfHeight() + kTrayMargin)};
    boardNode->add(NineSlice::create("flowRes/tray.png", Insets::all(kTrayInset), tray), boardCentre());
    for (const LinkCell& cell : board_.cells()) {
        const BoardPoint place = layout_.centreOf(board_.indexOf(cell));
        // Bricks are appended in the order of the cells, because `indexOf` is used later to find
        // the brick of a cell.
        bricks_.push_back(
            Brick::spriteWithData(*boardNode, cell, boardCentre() + Vec2(place.x, place.y), layout_));
    }
    touchMarker = boardNode->add(Sprite::create("flowRes/touch.png"), {0, 0});
    touchMarker->setVisible(false);
    board_.onBreak = [] { LevelData::playEffect("break_line"); };
    for (const char* sound : {"break_line", "pass"}) LevelData::preloadEffect(sound);
    for (int chime = 1; chime <= kHighestChime; ++chime) LevelData::preloadEffect(fmt::format("m{}", chime));
}

void GamePlay::setBrickColor() {
    getVideo();
    LevelData::getInstance()->listecolors();
    for (Brick* brick : bricks_) brick->resetColor();
}

bool GamePlay::onTouchBegan(const Touch& touch) {
    // A touch that the tutorial takes starts no stroke, yet is still answered with true while play
    // is enabled.
    if (!isCheckTouch()) return playEnabled;
    // After a finished stroke there is no head, so a touch in a gap or on an uncoloured cell
    // starts nothing and the moves that follow it are ignored.
    if (!board_.beginStroke(layout_.cellAt(pointOnBoard(touch)))) return true;
    touchMarker->setColor(
        LevelData::getInstance()->getColorByType(board_.head()->lineColor, PathShade::Line));
    touchMarker->setOpacity(kMarkerOpacity);
    touchMarker->setVisible(true);
    moveMarker(touch);
    refreshBricks();
    return true;
}

void GamePlay::onTouchMoved(const Touch& touch) {
    if (!board_.head()) return;
    moveMarker(touch);
    const BoardPoint finger = pointOnBoard(touch);
    const BoardPoint head = layout_.centreOf(board_.indexOf(*board_.head()));
    // Rows count downwards while y points up, so the vertical difference is taken the other way
    // round from the horizontal one.
    const std::optional<LinkStep> step =
        board_.follow(layout_.sideOf(finger.x - head.x), layout_.sideOf(head.y - finger.y));
    if (!step) return;
    if (step != LinkStep::TurnedCorner) {
        touchMarker->setOpacity(step == LinkStep::Joined ? kJoinedMarkerOpacity : kMarkerOpacity);
    }
    refreshBricks();
    refreshCounters();
}

void GamePlay::onTouchEnded(const Touch& /*touch*/) {
    if (!playEnabled) return;
    touchMarker->setVisible(false);
    operationLine();
}

BoardPoint GamePlay::pointOnBoard(const Touch& touch) const {
    const Vec2 point = baseLayer->convertToNodeSpace(touch.location) - boardCentre();
    return {point.x, point.y};
}

void GamePlay::moveMarker(const Touch& touch) {
    touchMarker->setPosition(baseLayer->convertToNodeSpace(touch.location));
}

void GamePlay::refreshBricks() {
    for (Brick* brick : bricks_) brick->refresh();
}

/// The dots of a hinted path wear ticks for as long as the path lies as the hint drew it.
void GamePlay::detectionPromptLine() {
    for (const LinkCell& cell : board_.cells()) {
        if (cell.hinted) bricks_[board_.indexOf(cell)]->showTick(board_.isIntact(cell.dotColor));
    }
}

/// Ends a stroke or a hint.
void GamePlay::operationLine() {
    // The commit comes first, since it settles the ground colour of each cell before the bricks
    // are refreshed.
    const LinkCell* joinedDot = board_.endStroke();
    refreshBricks();
    detectionPromptLine();
    refreshCounters();
    joinedLabel->setString(fmt::format("{}/{}", board_.joinedCount(), board_.pathCount()));
    if (joinedDot) {
        // The chime follows the number of joined pairs: the third pair plays m3, and from the
        // seventh on it stays m7.
        LevelData::playEffect(fmt::format("m{}", std::min(board_.joinedCount(), kHighestChime)));
        bricks_[board_.indexOf(*joinedDot)]->flash();
    }
    // `won_` is set only once the board is won, and lets `win` run a single time even if later
    // strokes leave the board solved.
    if (board_.isWon() && !std::exchange(won_, true)) win();
}

void GamePlay::win() {
    const LevelData& data = *LevelData::getInstance();
    // Perfect takes both: no more moves than `step` and at least `board` percent covered.
    // Otherwise the level merely counts as passed.
    const bool perfect = board_.moveCount() <= data.step && board_.getfg() >= data.board;
    const LinkResult result = perfect ? kLevelPerfect : kLevelPassed;
    PackageProgress progress = LevelData::getLevelList(packageKey);
    progress.record(levelNumber, result, data.levelCount);
    LevelData::setLevelList(progress, packageKey);

    LevelData::playEffect("pass");
    PopupMngr::GetInstance()->ShowPopup(LinkPopup::LevelComplete, {levelNumber, result});
    reportWin(getBag(), levelNumber);
}
