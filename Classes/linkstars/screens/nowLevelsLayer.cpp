/*
 * Shows the levels of one package as a grid of numbered cells, with stars for results, and leads
 * on to a level or back to the package list. beginAnimation decides how the screen appears: after
 * a level the bar is already raised, otherwise it first covers the window and then rises. In both
 * cases begin reads the saved progress and builds the grid under the bar. Both ways out share
 * leaving_, so only the first tap counts.
 */
#include "linkstars/screens/nowLevelsLayer.h"

#include "app/ScreenFit.h"
#include "classic/hub/MainLayer.h"
#include "linkstars/data/LangUtil.h"
#include "linkstars/data/LevelData.h"
#include "linkstars/play/GamePlay.h"
#include "linkstars/screens/SelectBagLayer.h"
#include "linkstars/widgets/ButtonSprite.h"
#include "linkstars/widgets/LinkStyle.h"
#include "linkstars/widgets/ResultStar.h"

namespace {

constexpr int kColumns = 5;
constexpr int kMostLevels = 30;
constexpr float kCellPitch = 54;
constexpr float kRaiseSeconds = 0.4F;
constexpr int kEdgeZ = 1;
constexpr int kFrontZ = 2;

constexpr const char* kCellPicture = "flowRes/brickbut.png";
constexpr Color kOpenTint{71, 71, 71};
constexpr Color kLockedTint{51, 51, 51};
constexpr int kLockedNumberOpacity = 80;

Vec2 placeOf(int level) {
    // Turns the level into a column and a row, both from 0, and centres a grid of five by six on
    // the window. Level 1 lands 108 left of and 135 above the centre; level 8 is cell (2, 1),
    // which lands in the middle column, 81 above the centre.
    const Vec2 cell((level - 1) % kColumns, (level - 1) / kColumns);
    return winSize().center() + Vec2(cell.x - 2, 2.5F - cell.y) * kCellPitch;
}

/// The stars fill one after another, and faster when there are many.
constexpr float starDelayStep(int openLevels) {
    if (openLevels <= 10) return 0.05F;
    return openLevels <= 20 ? 0.03F : 0.02F;
}

}  // namespace

bool nowLevelsLayer::init() {
    animated_ = LevelData::getInstance()->lastScreen != LinkScreen::GamePlay;
    addChild(ColorLayer::create(kLinkGround, kOpaque));
    beginAnimation();
    return true;
}

void nowLevelsLayer::onEnter() {
    g_mainLayer->showBannerBar();
}

void nowLevelsLayer::beginAnimation() {
    Sprite* edge = addBarEdge(*this, kEdgeZ);
    ColorLayer* bar = addTitleBar(*this, linkText(package_), {FitX(50), -18});
    bar->add(ButtonSprite::create("flowRes/return.png", [this] { onReturn(); }), {FitX(25), -18}, kFrontZ);
    if (!animated_) {
        bar->setPositionY(raisedBarY());
        begin();
        return;
    }
    // The edge stays invisible until the bar has risen, and then fades in.
    edge->setOpacity(0);
    // The bar starts at height 0, covering the window just as the package list's bar did when it
    // handed over. It waits until that screen is due to go, the grid is built behind it, and the
    // rise ends at the height used without animation.
    bar->runAction(act::sequence(act::delay(kHandoverSeconds), act::call(this, &nowLevelsLayer::begin),
                                 act::easeSineOut(act::moveBy(kRaiseSeconds, {0, raisedBarY()})),
                                 act::call([edge] { edge->runAction(act::fadeIn(kRaiseSeconds)); })));
}

void nowLevelsLayer::begin() {
    LevelData& data = *LevelData::getInstance();
    const PackageProgress progress = LevelData::getLevelList(package_);
    // Has to precede the loop, which takes levelCount from data for this package.
    data.levelBag(package_);
    // Although added last, the grid has depth 0 and so stays below the edge and the bar.
    Node* grid = add(makeLinkGround(winSize()), {0, 0});
    // Levels past 30 get no cell, since the layout has room for six rows of five.
    for (int level = 1; level <= std::min(data.levelCount, kMostLevels); ++level)
        addCell(*grid, level, progress);
}

void nowLevelsLayer::addCell(Node& grid, int level, const PackageProgress& progress) {
    // No result means the level is locked: its cell is darker, its number is faint, and without a
    // handler it takes no touches.
    const std::optional<LinkResult> result = progress.resultOf(level);
    ButtonSprite* cell = grid.add(ButtonSprite::create(kCellPicture), placeOf(level));
    cell->setSpriteColor(result ? kOpenTint : kLockedTint);
    Label* number = cell->add(makeLinkLabel(std::to_string(level), 20), cell->middle(), kFrontZ);
    number->setOpacity(result ? kOpaque : kLockedNumberOpacity);
    if (result) cell->registerScriptTapHandler([this, level] { onLevel(level); });
    // A level that is open but not yet passed can be tapped and has no star.
    if (result && *result != kLevelOpen) {
        // The wait grows with the level number: with 12 open levels the step is 0.03, so the star
        // of level 5 starts after 0.15 seconds.
        addStar(*cell, *result, starDelayStep(progress.openCount()) * static_cast<float>(level));
    }
}

void nowLevelsLayer::addStar(Node& cell, LinkResult result, float delay) const {
    star* earned = cell.add(star::create(), cell.middle());
    if (animated_) {
        earned->scheduleOnce("fill", delay, [earned, result] { earned->runToProgress(result); });
    } else {
        earned->setProgress(result);
    }
}

void nowLevelsLayer::onLevel(int level) {
    if (std::exchange(leaving_, true)) return;
    LevelData::playEffect("click");
    handOver(*this, GamePlay::create(level, LevelEntry::FromGrid, package_));
}

void nowLevelsLayer::onReturn() {
    if (std::exchange(leaving_, true)) return;
    LevelData::playEffect("back");
    LevelData::getInstance()->lastScreen = LinkScreen::LevelsLayer;
    g_mainLayer->hideBannerBar();
    handOver(*this, SelectBagLayer::create());
}
