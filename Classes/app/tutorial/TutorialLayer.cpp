#include "app/tutorial/TutorialLayer.h"

#include <glm/geometric.hpp>

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "classic/hub/MainLayer.h"
#include "rewards/Popups.h"

namespace {

enum Command { kSkip = 1, kStart, kFinish };

constexpr int kTouchPriority = -100000;
constexpr int kShadeOpacity = 200;
constexpr int kTouchNodeZ = 10;
constexpr int kFlyingStarZ = 1000;
constexpr int kRewardStars = 5;
constexpr Size kPanelSize{260, 250};
constexpr Size kPlateSize{290, 40};
/// Tall enough to lie whole over a button of the same column.
constexpr Size kCrowdedPlateSize{290, 44};
/// From the frame's edge to the arrow's middle.
constexpr float kArrowGap = 22;
constexpr float kArrowBob = 6;
constexpr float kBobSeconds = 0.4F;

/// What is left of the window below, above, to the left and to the right of a hole.
std::array<Rect, 4> rectsAround(const Rect& hole) {
    const auto [width, height] = winSize();
    return {Rect{0, 0, width, hole.minY()}, Rect{0, hole.maxY(), width, height - hole.maxY()},
            Rect{0, hole.minY(), hole.minX(), hole.size.height},
            Rect{hole.maxX(), hole.minY(), width - hole.maxX(), hole.size.height}};
}

}  // namespace

bool TutorialLayer::init() {
    enableTouch(TouchMode::Swallow, kTouchPriority);
    switch (step_) {
        case Step::kWelcome: addWelcome(); break;
        case Step::kPauseButton: pointAt(fromTop(25, 423), {40, 40}, "clickPauseMenu"); break;
        // The switch is the last of a column of buttons, with no room between them for an arrow.
        case Step::kTapMode: pointAt(fromUpperMiddle(160, 105), {126, 45}, "ClickSwitchPlay", true); break;
        case Step::kResumeButton: pointAt(fromTop(302, 464), {34, 32}, "SwitchOverbackGame"); break;
        default: addFarewell();
    }
    return true;
}

bool TutorialLayer::onTouchBegan(const Touch& touch) {
    if (!touchNode_->containsWorldPoint(touch.location)) return true;
    // The hub knows nothing of this tutorial, so the touch on its pause button has to end that step.
    TutorialsManager::GetInstance().stopTutorialEvent(Step::kPauseButton);
    return false;
}

void TutorialLayer::addWelcome() {
    Node* panel = addPanel("text_tutorials_title1.png");
    panel->add(makeSprite("text_tutorials2.png"), {130, 98});
    const PressHandler command{this, &TutorialLayer::commandMenuItem};
    Menu* menu = addMenu(panel);
    menu->add(makeButton("text_pass.png", command), {62, 43}, 0, kSkip);
    menu->add(makeCaptionedButton("text_ok.png", command), {176, 43}, 0, kStart);
}

void TutorialLayer::addFarewell() {
    Node* panel = addPanel("text_tutorials_title2.png");
    panel->add(makeSprite("text_tutorials3.png"), {130, 112});
    panel->add(makeSprite("text_tutorials4.png"), {130, 84});
    addMenu(panel)->add(makeCaptionedButton("text_complate.png", {this, &TutorialLayer::commandMenuItem}),
                        {130, 43}, 0, kFinish);
}

Node* TutorialLayer::addPanel(std::string_view titlePicture) {
    Node* panel = makeTitledPanel(kPanelSize, titlePicture, 150);
    panel->setPosition(windowCenter());
    panel->add(makeSprite("bg_little_star.png"), {130, 174});
    panel->add(makeSprite("star_yellow.png"), {130, 174});
    // What misses the panel's own buttons must not reach those under it.
    panel->enableTouch(TouchMode::Swallow, kMenuTouchPriority);
    addTouchNode(panel, 8);
    growIn(panel, 0, 0.3F);
    return panel;
}

void TutorialLayer::pointAt(Vec2 center, Size size, std::string_view textKey, bool crowded) {
    Node* frame = makeNineSlice("tut_rect1.png", 8, size);
    frame->setPosition(center);
    addTouchNode(frame, 2);

    // The arrow and the words stand on the side where there is room.
    const Vec2 away{0, center.y > windowCenter().y ? -1 : 1};
    const Vec2 beside{1, 0};
    const Vec2 toArrow =
        crowded ? beside * (size.width / 2 + kArrowGap) : away * (size.height / 2 + kArrowGap);
    Sprite* arrow = add(makeSprite("tut_down.png"), center + toArrow, kTouchNodeZ);
    const Vec2 bob = glm::normalize(toArrow) * kArrowBob;
    if (crowded) {
        arrow->setRotation(90);
    } else {
        arrow->setFlipY(away.y < 0);
    }
    arrow->runAction(act::repeatForever(act::sequence(act::easeSineInOut(act::moveBy(kBobSeconds, bob)),
                                                      act::easeSineInOut(act::moveBy(kBobSeconds, -bob)))));
    Node* plate = makeNineSlice("bg_actguide.png", 16, crowded ? kCrowdedPlateSize : kPlateSize);
    addCaption(plate, localized(textKey), 16);
    // Crowded, the words lie over the whole of the button just above, rather than across two.
    const float plateY =
        crowded ? center.y + (size.height + plate->height()) / 2 : arrow->getPositionY() + away.y * 46;
    add(plate, {windowCenter().x, plateY}, kTouchNodeZ);
}

void TutorialLayer::addTouchNode(Node* node, float overlap) {
    touchNode_ = node;
    addChild(node, kTouchNodeZ);
    const Size hole{node->width() - 2 * overlap, node->height() - 2 * overlap};
    for (const Rect& shade : rectsAround(Rect::around(node->getPosition(), hole))) {
        add(ColorLayer::create(kBlack, kShadeOpacity, shade.size), shade.origin);
    }
}

void TutorialLayer::commandMenuItem(MenuItem* item) {
    TutorialsManager& tutorial = TutorialsManager::GetInstance();
    switch (item->getTag()) {
        case kSkip:
            MainLayer::trackEvent("跳过新手引导");
            return tutorial.FinishAllAfterTutor(Step::kWelcome);
        case kStart: MainLayer::trackEvent("开始新手引导"); return tutorial.stopTutorialEvent(Step::kWelcome);
        case kFinish:
            g_mainLayer->addProp(kPropLuckyStars, kRewardStars);
            flyStarToBalance(getParent(), windowCenter(), kFlyingStarZ);
            return tutorial.FinishAllAfterTutor(Step::kFarewell);
    }
}
