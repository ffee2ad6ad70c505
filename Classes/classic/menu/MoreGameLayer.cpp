/*
 * Builds the screen that lists the modes and decides when its buttons, list and keys may act. The
 * layer is the list's own source: it makes the rows, and passes a tap on to the row, which either
 * pushes a scene or calls back to put up the resume question. After the tap the layer looks at
 * which of these happened and locks its buttons to match. The arrow and the back key both end in
 * one exit routine. A flag shared by all rows, the pop-up and leaving flags and the guide's state
 * together keep a second action from starting during the first.
 */
#include "classic/menu/MoreGameLayer.h"

#include "app/ui/Builders.h"
#include "app/widgets/GuideLayout.h"
#include "app/widgets/NewPlayerGuide.h"
#include "app/widgets/TitleBar.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MoreGameTableViewCell.h"

namespace {

using Row = MoreGameTableViewCell;

constexpr float kRowHeight = 65;
constexpr float kKeyDelay = 1.5F;

/// Each of these is also its node's z order.
constexpr int kDimmerTag = 100;
// `onBackKey` and `cellTouched` look for this tag to learn whether the question is up.
constexpr int kQuestionTag = 250;

bool isGuiding() {
    return NewPlayerGuide::getInstance()->isActive();
}

}  // namespace

bool MoreGameLayer::init() {
    addChild(makeBackdrop("endLess/background_layer0.png"));
    addTopBar();
    add(makeOutlinedLabel("更多玩法敬请期待!", 15), fromTop(160, 80))
        ->setVisible(MainLayer::isLanguageChinese);
    addTable();
    // `onEnter` turns the keys off. They come back when the transition ends or when this timer
    // fires, whichever is first.
    scheduleOnce(&MoreGameLayer::setKeyUse, kKeyDelay);
    // Needs the table, whose box places the guide. The flag is cleared as it is read, so the guide
    // opens once.
    if (std::exchange(g_mainLayer->firstGuidePending, false)) showFirstGuide();
    // One below the table's -130, so the layer hears a touch first and can end the guide; the
    // touch is shared, so the list still gets it.
    enableTouch(TouchMode::Share, MoreGameTableView::kTouchPriority - 1);
    return true;
}

void MoreGameLayer::addTopBar() {
    addTitleBar(this, "endLess/bg_top.png", "endLess/moregame_title.png");

    Sprite* arrow = makeSprite("option_back.png");
    arrow->setFlipY(true);
    backMenu_ = addMenu(this);
    backMenu_->add(scaled(MenuItem::create(arrow, {this, &MoreGameLayer::onPressedResume}), 0.6F),
                   fromTop(25, 460));
}

void MoreGameLayer::addTable() {
    const Size size{visibleSize().width, heightUnderTitleBar()};
    table_ = add(MoreGameTableView::create(this, size), {visibleOrigin().x, FitY(kBannerHeight, downHeight)});
}

// Points at the picture in the last row. Three rows of 65 reach 195 below the table's top, and the
// picture is centred 30 above that: with the top at 400, the row's bottom is 205 and the point is
// at 235.
void MoreGameLayer::showFirstGuide() {
    const float puzzleRowBottom = table_->boundingBox().maxY() - Row::kModeCount * kRowHeight;
    const Vec2 point{windowCenter().x, puzzleRowBottom + Row::kPictureHeight};
    logInfo("posX = {:f}, posY = {:f}", point.x, point.y);
    NewPlayerGuide::getInstance()->addGuide(this, {310, 70}, point, kGuideModesHub);
}

// Also runs when a launched mode's scene is popped, so it lifts the locks that the launch left
// behind. The reload makes the rows anew, which brings their progress up to date.
void MoreGameLayer::onEnter() {
    g_mainLayer->showBannerBar();
    MainLayer::showVesko(VESKO::ModesHub);
    setButtonsEnabled(true);
    setKeypadEnabled(false);
    leaving_ = false;
    Row::isOpenPoping = false;
    table_->reloadData();
}

void MoreGameLayer::onEnterTransitionDidFinish() {
    setKeyUse();
    MainLayer::showVesko(VESKO::ModesHub);
}

void MoreGameLayer::onExit() {
    Row::isOpenPoping = false;
}

bool MoreGameLayer::onTouchBegan(const Touch& /*touch*/) {
    return true;
}

void MoreGameLayer::onTouchEnded(const Touch& /*touch*/) {
    // The guide goes as the touch ends: its dimmer kept the touch from the buttons beneath when it began.
    if (!isGuiding()) return;
    NewPlayerGuide::getInstance()->finishGuide(this);
    // Has to follow `finishGuide`, since the table is kept off for as long as a guide is active.
    setButtonsEnabled(true);
}

// Ending the guide does not use up the key: the same press goes on to leave the screen. An open
// question is closed instead, and the screen stays.
void MoreGameLayer::onBackKey() {
    if (isGuiding()) NewPlayerGuide::getInstance()->finishGuide(this);
    if (leaving_ || popupShown_) return;
    if (!getChildByTag(kQuestionTag)) return leave();
    Row::isOpenPoping = false;
    removeChildByTag(kQuestionTag);
    setButtonsEnabled(true);
}

int MoreGameLayer::numberOfCells(const TableView& /*table*/) {
    return Row::kModeCount;
}

float MoreGameLayer::cellHeight(const TableView& /*table*/, int /*index*/) {
    return kRowHeight;
}

TableCell* MoreGameLayer::cellAtIndex(TableView& /*table*/, int index) {
    // The cast holds because `numberOfCells` limits the index to 0 to 2, the values of `Mode`.
    return Row::create(this, static_cast<Row::Mode>(index));
}

void MoreGameLayer::cellTouched(TableView& /*table*/, TableCell& cell, const Touch& touch) {
    static_cast<Row&>(cell).touchBegan(touch);
    // Only a tap that led somewhere takes the screen's buttons away.
    const bool launched = director().isChangingScene() || getChildByTag(kQuestionTag);
    setButtonsEnabled(!launched);
    // A StarUnion tap raises the flag before it opens anything. If neither a scene nor a question
    // followed, leaving it up would make every row deaf.
    if (!launched) Row::isOpenPoping = false;
}

void MoreGameLayer::askToResume(AlertView::Answer onNewGame, AlertView::Answer onResume) {
    addChild(AlertView::askToResume(std::move(onNewGame), std::move(onResume)), kQuestionTag, kQuestionTag);
}

// The old dimmer goes first, so showing twice does not stack two. The back button stays enabled,
// but `onPressedResume` checks `popupShown_`.
void MoreGameLayer::showPopup(bool shown) {
    popupShown_ = shown;
    table_->setTouchEnabled(!shown);
    removeChildByTag(kDimmerTag);
    if (shown) addChild(makeDimmer(128), kDimmerTag, kDimmerTag);
}

void MoreGameLayer::setButtonsEnabled(bool enabled) {
    table_->setTouchEnabled(enabled && !isGuiding());
    backMenu_->setEnabled(enabled);
}

void MoreGameLayer::onPressedResume() {
    if (!Row::isOpenPoping && !leaving_ && !popupShown_ && !isGuiding()) leave();
}

// `leaving_` is set first, so a second press during the half-second slide cannot pop another
// scene. `onEnter` clears it.
void MoreGameLayer::leave() {
    leaving_ = true;
    setButtonsEnabled(false);
    setKeypadEnabled(false);
    g_mainLayer->hideBannerBar();
    MainLayer::hideVesko();
    playSound(Sound::Button);
    director().popScene(Transition::slideFromLeft(0.5F));
}
