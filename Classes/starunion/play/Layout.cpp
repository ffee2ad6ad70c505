// What the play screen is made of.

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "app/widgets/PropButton.h"
#include "starunion/panels/StarUnionContinueUI.h"
#include "starunion/panels/StarUnionGameOverUI.h"
#include "starunion/panels/StarUnionPauseUI.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

constexpr float kTopBarY = 460.8F;
constexpr float kTrayY = 86.4F;
constexpr float kSlotSpacing = 96;
/// The room on either side of the cup.
constexpr float kScoreWidth = 40;
constexpr float kBoardMargin = 3;
constexpr int kGroundZ = -1;
constexpr int kFillIconZ = 4;
constexpr int kFillCursorZ = 6;
constexpr int kDimmerTag = 120;

/// The ground's wave has crossed the board by then.
constexpr float kSavedStarsDelay = 0.475F;

/// Grows a cell's picture in its turn of a wave from the lower right corner to the upper left.
void gridAction(Node* picture, GridCell cell, float wait) {
    // Read before the picture is shrunk, since this is the size it grows back to. The caller must
    // therefore set the final scale first.
    const float scale = picture->getScale();
    picture->setScale(0.01F);
    // The lower right cell has row 0 and column kBoardSide - 1, so it waits one step of 0.025 s.
    // The upper left one waits 2 * kBoardSide - 1 steps, which is 0.475 s on a board with a side
    // of 10.
    picture->runAction(act::sequence(act::delay(wait + (kBoardSide + cell.row - cell.col) * 0.025F),
                                     act::scaleTo(0.15F, scale)));
}

// Each language has its own run of pictures in one sheet. makeVideoButton animates from this
// number to six above it, so Traditional Chinese runs from 11 to 17.
int firstVideoFrame() {
    switch (LanguageUtil::_currLanguageType) {
        case kLanguageSimplifiedChinese: return 1;
        case kLanguageTraditionalChinese: return 11;
        default: return 21;
    }
}

}  // namespace

Rect StarUnionPlayUI::getGridsRect() {
    // From a corner cell's centre to the edge of the board: half a cell and the margin. A cell 26
    // wide gives 13 + 3 = 16.
    const Vec2 reach = StarUnionBlock::cellSize().center() + kBoardMargin;
    const Vec2 corner = StarUnionBlock::centreOf({0, 0}) - reach;
    const Vec2 extent = StarUnionBlock::centreOf({kBoardSide - 1, kBoardSide - 1}) + reach - corner;
    return {corner, {extent.x, extent.y}};
}

// The tutorial cuts its hole here too, so the tray and the hole move together. The same holds for
// luckyStarPlace and its plate.
Vec2 StarUnionPlayUI::trayCentre() {
    return fromLowerMiddle(160, kTrayY);
}

Vec2 StarUnionPlayUI::luckyStarPlace() {
    return fromTop(265.6F, kTopBarY);
}

// Creates buttonMenu, to which addPropRow adds its buttons, so this has to run first.
void StarUnionPlayUI::addTopBar() {
    const auto addScore = [this](int score, Color color, float x) {
        return add(fitted(makeOutlinedLabel(std::to_string(score), fontSizeFor(15), color), kScoreWidth),
                   fromTop(x, kTopBarY));
    };
    // The two scores stand 32 to the left and right of the cup, and fitted keeps a long number
    // within its width of 40.
    scoreLabel = addScore(starUnion().curScore, kWhite, 121.6F);
    add(makeSmallCup(), fromTop(153.6F, kTopBarY));
    highScoreLabel = addScore(starUnion().highScore, kBestScoreColor, 185.6F);

    buttonMenu = addMenu(this);
    buttonMenu->add(makeButton("su_playuipausebtn.png", {this, &StarUnionPlayUI::onPauseButton}),
                    fromTop(38.4F, kTopBarY));
    buttonMenu->add(makeLuckyStarPlate({this, &StarUnionPlayUI::onLuckyStarButton}), luckyStarPlace());
}

void StarUnionPlayUI::addTray() {
    add(makeNineSlice("su_tray.png", 12, {getGridsRect().size.width + 6, 72}), trayCentre(), kGroundZ);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The middle slot, 1, sits on the tray's centre and the others 96 to either side.
        // Rejected, cancelled and newly dealt pieces all return to these places.
        slotHome[slot] = trayCentre() + Vec2{(slot - 1) * kSlotSpacing, 0};
        slotNode[slot] = add(Node::create(), slotHome[slot], kTrayZ);
        slotNode[slot]->setControl(true);
    }
}

void StarUnionPlayUI::addBoardGround() {
    const Rect board = getGridsRect();
    add(makeNineSlice("su_board.png", 12, {board.size.width + 6, board.size.height + 6}), board.center(),
        kGroundZ);
    // These pictures lie below the cells and are separate from them. Each gets its scale before
    // gridAction, which takes that as the size to reach.
    for (const GridCell cell : kCellsUpwards) {
        Sprite* ground = scaled(makeSprite("su_block_nocolor.png"), StarUnionBlock::kFreshScale);
        gridAction(add(ground, StarUnionBlock::centreOf(cell), kGroundZ), cell, 0);
    }
}

void StarUnionPlayUI::addCells(bool resumed) {
    for (StarUnionBlock* block : starUnion().blocks) {
        addChild(block);
        // Saved stars grow in a second wave, after the ground's. The cells of a new game are added
        // without one.
        if (resumed) gridAction(block, block->cell(), kSavedStarsDelay);
    }
}

// Everything here shares one z, and children with equal z are drawn in the order they were added,
// so the dimmer must come first to lie under the panels.
void StarUnionPlayUI::addPanels() {
    dimmer = add(makeDimmer(128), {0, 0}, kPanelZ, kDimmerTag);
    pausePanel = add(StarUnionPauseUI::layer(), {0, 40}, kPanelZ);
    continuePanel = add(StarUnionContinueUI::layer(), windowCenter(), kPanelZ);
    gameOverPanel = add(StarUnionGameOverUI::layer(), windowCenter(), kPanelZ);
    // Hides the dimmer and dismisses the panels, so all of them must exist by now. The prop row
    // doesn't yet, but no part has been hidden that would need restoring.
    closePanels();
}

// addWeather returns the height of the row, and the other props are placed from that. The fill is
// 64.6 right of the middle, the refresh 110 right and the video button 95 left.
void StarUnionPlayUI::addPropRow() {
    const Vec2 middle{windowCenter().x, addWeather()};
    fillIcon = add(scaled(makeSprite("tianchong.png"), kPropScale), middle + Vec2{64.6F, 0}, kFillIconZ);
    fillIcon->setControl(true);
    addPropCount(fillIcon);
    fillCursor = add(hidden(makeSprite("tianchong.png")), middle, kFillCursorZ);

    // checkPointInHotArea measures from this button, so it must be in place before a piece can be
    // lifted.
    refreshButton =
        scaled(makePropButton("su_refresh.png", {this, &StarUnionPlayUI::onRefreshButton}), kPropScale);
    buttonMenu->add(refreshButton, fillIcon->getPosition() + Vec2{45.4F, 0});

    videoButton =
        buttonMenu->add(makeVideoButton({this, &StarUnionPlayUI::lookVideo}), middle + Vec2{-95, 3});
    // Waits hidden. slideMessage replaces the text and the x but keeps the y given here.
    needLabel =
        add(makeOutlinedLabel("更换为可摆放的星星", fontSizeFor(12)), fromLowerMiddle(520, 134.4F), kTrayZ);
    hideNeedLabel();
}

MenuItem* StarUnionPlayUI::makeVideoButton(PressHandler onPress) {
    // The sheet must be loaded first, because the frames below are looked up by name.
    frames::addSheet("plist/gift.plist");
    const int first = firstVideoFrame();
    Sprite* face = Sprite::createWithFrame(fmt::format("union_v{}.png", first));
    face->runAction(act::repeatForever(animateNumbered("union_v{}.png", first, first + 6, 0.22F)));
    return scaled(MenuItem::create(face, std::move(onPress)), 1.1F);
}
