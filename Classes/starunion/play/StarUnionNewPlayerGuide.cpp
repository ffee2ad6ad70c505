/*
 * Leads a new player through two tutorials by darkening the play screen around two holes and
 * putting words beside them. beginGuide records the step, sets isGuiding, which holds back most of
 * the screen's controls, and draws the overlay; finishGuide removes it and, in the refresh
 * tutorial, starts the next step. That tutorial runs from kRefresh over kTray and kClosing to
 * kDone, and each step reached is written to the guide file. The fill tutorial is a single step
 * that stores nothing.
 */
#include "starunion/play/StarUnionNewPlayerGuide.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "starunion/model/JsonFile.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

// Between the fill icon at 4 and its cursor at 6: the icon shows through its hole, while the
// cursor passes over the darkness.
constexpr int kOverlayZ = 5;
constexpr int kDarkness = 200;
constexpr Size kBoardHole{260, 260};
// 10 larger than the hole, so the frame stands 5 outside it on each side.
constexpr Size kBoardBorder{270, 270};

constexpr Size kRefreshBorder{50, 50};
constexpr Size kFillBorder{45, 45};
constexpr Size kBalanceBorder{95, 35};
/// Between a border and the words under it.
constexpr float kTextGap = 3;

/// Latin texts are longer, and are moved along their line.
float nudge(float points) {
    return MainLayer::isLanguageChinese ? 0 : points;
}

/// The y of the first of two lines under a border. Beside it the words would lie over the other buttons of
/// its row, or over the top bar.
float firstLineUnder(Vec2 centre, Size border, const Label* line) {
    // Labels are placed by their middle, hence the half line. A centre at 150, a border 50 high
    // and a line of 12 give 150 - 25 - 3 - 6 = 116.
    return centre.y - border.height / 2 - kTextGap - line->height() / 2;
}

Node* makeStencil(std::initializer_list<Rect> holes) {
    Node* stencil = Node::create();
    for (const Rect& hole : holes)
        stencil->add(makeSprite("guiderectangle.png"), hole.center())->stretchTo(hole.size);
    return stencil;
}

}  // namespace

// finishGuide calls this again for the following step. kClosing draws no overlay and hands over to
// the owner at once.
void StarUnionNewPlayerGuide::beginGuide(StarUnionPlayUI* owner, int step, Vec2 first, Vec2 second) {
    step_ = step;
    starUnion().isGuiding = true;
    MainLayer::hideVesko();
    switch (step) {
        case kRefresh: return showRefreshStep(owner, first, second);
        case kTray: return showTrayStep(owner, first, second);
        case kClosing: return owner->starNewGuideEvent();
        case kFill: return showFillStep(owner, first, second);
        // An unknown step goes straight to the end, which clears the isGuiding set above; the
        // screen would otherwise stay locked.
        default: finishGuide(owner, kNone);
    }
}

// Undoes the current step before it looks at which one it was. If another step follows, beginGuide
// sets isGuiding again.
void StarUnionNewPlayerGuide::finishGuide(StarUnionPlayUI* owner, int step) {
    // addTapTarget has switched the layer's touches off.
    owner->setTouchEnabled(true);
    // The reference is weak, so it is empty if the overlay was never made or has gone with its
    // screen.
    if (overlay_) overlay_->removeFromParent();
    starUnion().isGuiding = false;
    switch (step) {
        case kRefresh:
            storeStep(kTray);
            return beginGuide(owner, kTray, owner->trayCentre(), owner->luckyStarPlace());
        case kTray:
            // Stored before beginGuide, which calls starNewGuideEvent at once for kClosing. Stored
            // afterwards, it would overwrite any later step reached during that call.
            storeStep(kClosing);
            beginGuide(owner, kClosing, {}, {});
            return MainLayer::showVesko(VESKO::StarUnion);
        case kClosing: StarUnionManager::statisticsData(statistics::GuideFinished); return storeStep(kDone);
        case kFill: return;
        default: step_ = kNone;
    }
}

void StarUnionNewPlayerGuide::storeStep(Step reached) {
    // The step is set here and in the save data together, and the file is written after both, so
    // initData reads back the last step reached.
    step_ = unionSave().guideStep = reached;
    JsonFile::writeNewGuideFile(union_key::kGuideFile);
}

void StarUnionNewPlayerGuide::addGuideInterface(StarUnionPlayUI* owner, Rect first, Rect second) {
    // Inverted, the stencil cuts the dimmer away where its rectangles lie. With the threshold at
    // 0, fully clear pixels of the rectangle picture cut nothing.
    ClippingNode* darkness = ClippingNode::create(makeStencil({first, second}));
    darkness->setInverted(true);
    darkness->setAlphaThreshold(0);
    darkness->addChild(makeDimmer(kDarkness));
    overlay_ = owner->add(Node::create(), {0, 0}, kOverlayZ);
    overlay_->addChild(darkness);
    // The fill step is ended by dragging the icon, which needs the layer's own touches, so it gets
    // no tap target. step_ must already be set here, as beginGuide does.
    if (step_ != kFill) addTapTarget(owner, first.center());
}

// A clear button over the whole window, so a tap anywhere goes on. The layer's touches stay off
// until finishGuide, or the same tap could also lift a piece.
void StarUnionNewPlayerGuide::addTapTarget(StarUnionPlayUI* owner, Vec2 centre) {
    owner->setTouchEnabled(false);
    MenuItem* target = makeButton("transparente500.png", {owner, &StarUnionPlayUI::starNewGuideEvent});
    // Twice the window covers it from any centre.
    addMenu(overlay_)->add(target, centre)->stretchTo(winSize() * 2);
}

void StarUnionNewPlayerGuide::addBorder(Vec2 centre, Size size) {
    overlay_->add(makeNineSlice("border.png", 10, size), centre);
}

// Added at the origin, because callers need the finished label's size to work out its place.
Label* StarUnionNewPlayerGuide::addText(std::string_view key) {
    return overlay_->add(makeOutlinedLabel(localized(key), StarUnionUiInterface::fontSizeFor(10)), {0, 0});
}

void StarUnionNewPlayerGuide::showRefreshStep(StarUnionPlayUI* owner, Vec2 button, Vec2 board) {
    addGuideInterface(owner, Rect::around(button, {45, 45}), Rect::around(board, kBoardHole));
    addBorder(board, kBoardBorder);
    addBorder(button, kRefreshBorder);
    Label* upper = addText("clickRefreshItem");
    const Vec2 lower{button.x - 45 - upper->width() / 2,
                     firstLineUnder(button, kRefreshBorder, upper) - upper->height()};
    upper->setPosition(lower + Vec2{nudge(15), upper->height()});
    addText("canPutStarsHehe")->setPosition(lower);
    StarUnionManager::statisticsData(statistics::GuideBegun);
}

void StarUnionNewPlayerGuide::showTrayStep(StarUnionPlayUI* owner, Vec2 tray, Vec2 balance) {
    const float trayWidth = 0.9F * visibleSize().width;
    addGuideInterface(owner, Rect::around(tray, {trayWidth, 70}), Rect::around(balance, {90, 30}));
    addBorder(balance, kBalanceBorder);
    addBorder(tray, {trayWidth + 5, 75});

    Label* question = anchored(addText("oneCanUse"), anchor::kLeft);
    // The text is anchored at its left, so this is where both lines begin: two widths of the
    // question left of a point 10 past the balance's centre.
    const Vec2 start{balance.x + 10 - 2 * question->width(),
                     firstLineUnder(balance, kBalanceBorder, question)};
    question->setPosition(start + Vec2{nudge(40), 0});
    anchored(addText("UsedStars"), anchor::kLeft)->setPosition(start - Vec2{0, question->height()});

    // Between the video button and the props; a Latin line fills that room and keeps to its middle.
    Label* upper = addText("refreshSuccess");
    upper->setPosition(tray +
                       Vec2{nudge(upper->width() / 16) - upper->width() / 16, 5 * upper->height() + 5});
    Label* lower = addText("canPutStars");
    lower->setPosition(tray + Vec2{nudge(lower->width() / 16) - lower->width() / 16, 4 * lower->height()});
}

void StarUnionNewPlayerGuide::showFillStep(StarUnionPlayUI* owner, Vec2 icon, Vec2 board) {
    addGuideInterface(owner, Rect::around(icon, {40, 40}), Rect::around(board, kBoardHole));
    addBorder(board, kBoardBorder);
    addBorder(icon, kFillBorder);
    Label* upper = addText("UnitemGuide1");
    const Vec2 lower{icon.x - 38 - upper->width() / 2,
                     firstLineUnder(icon, kFillBorder, upper) - upper->height()};
    upper->setPosition(lower + Vec2{nudge(10), upper->height()});
    addText("UnitemGuide2")->setPosition(lower + Vec2{1 + nudge(-10), 0});
    StarUnionManager::statisticsData(statistics::GuideBegun);
}
