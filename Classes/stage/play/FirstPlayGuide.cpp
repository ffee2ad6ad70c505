/*
 * Leads the player through four steps, each a darkened screen with a speech box. `guideStep_`
 * holds the current step and is empty outside the guide. A step change removes the old overlay and
 * shows the next one after 0.3 seconds; input stays blocked meanwhile, so that touches come to
 * `advanceGuide`.
 */
#include "app/ui/Builders.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"

namespace {

constexpr float kStepDelay = 0.3F;
constexpr int kOverlayOpacity = 180;
constexpr int kOverlayZ = 200;
constexpr Color kGuideOrange{255, 136, 17};

Node* makeSpeechBox(Words text) {
    NineSlice* box = makeNineSlice("bg_actguide.png", 24, {270, 60});
    box->add(scaled(makeSprite("endLess/star_smile.png"), 0.45F), {34, 31});
    Label* words =
        box->add(makeParagraph(std::move(text), 14, {192, 50}, HAlign::Left, VAlign::Center), {160, 31});
    words->setColor(kGuideOrange);
    return box;
}

/// Darkens everything but the focus, which gets a frame.
void addSpotlight(Node& overlay, const Rect& focus) {
    // Two equal frames are needed, as a node has one parent: the first is the stencil that cuts
    // the hole, the second is the visible border.
    const auto makeFrame = [&focus] {
        NineSlice* frame = makeNineSlice("tut_rect1.png", 10, focus.size);
        frame->setPosition(focus.center());
        return frame;
    };
    ClippingNode* shade = overlay.add(ClippingNode::create(makeFrame()), {0, 0});
    shade->setInverted(true);
    shade->addChild(makeDimmer(kOverlayOpacity));
    overlay.addChild(makeFrame());
}

}  // namespace

bool EndlessLayer::isGuidingFirstStage() const {
    return (guidePending || guideStep_) && model_->stageIndex == 0;
}

void EndlessLayer::startGuide() {
    guidePending = false;
    goToGuideStep(GuideStep::Welcome);
}

void EndlessLayer::goToGuideStep(GuideStep step) {
    removeChildByTag(kGuideTag);
    inputBlocked_ = true;
    guideStep_ = step;
    scheduleOnce(&EndlessLayer::showGuideLayer, kStepDelay);
}

void EndlessLayer::showGuideLayer() {
    // The pair's score note would stand over the line that the next step points at.
    removeNotes();
    Node* overlay = add(Node::create(), {0, 0}, kOverlayZ, kGuideTag);
    if (guideStep_ == GuideStep::Welcome) {
        overlay->addChild(makeDimmer(kOverlayOpacity));
    } else {
        addSpotlight(*overlay, guideFocus());
    }
    // The text key follows the order of the enum: `Welcome` is 0 and reads "endlessguide1",
    // `TryAProp` is 3 and reads "endlessguide4".
    const std::string key = fmt::format("endlessguide{}", static_cast<int>(*guideStep_) + 1);
    overlay->add(makeSpeechBox(localized(key)), fromBottom(160, 280));
}

Rect EndlessLayer::guideFocus() const {
    constexpr float kSide = Block::kSide;
    const auto centerOf = [](GridCell cell) {
        return GameManager::originEBlockPositionAtRow(cell.row, cell.col);
    };
    // The pair lies side by side in row 1, so the frame is centred between the two and leaves 3
    // points around them.
    if (guideStep_ == GuideStep::PopThePair) {
        return Rect::around((centerOf(kGuidePair[0]) + centerOf(kGuidePair[1])) / 2.0F,
                            {2 * kSide + 6, kSide + 6});
    }
    if (guideStep_ == GuideStep::MindTheLine) {
        const float lineY = centerOf({model_->getEndRows(), 0}).y - kSide / 2;
        return Rect::around({FitX(160), lineY + 3}, {model_->getRuleCols() * kSide + 12, kSide});
    }
    return Rect::around(kMagicProp.buttonPlace() + Vec2{0, 4}, {42, 50});
}

void EndlessLayer::advanceGuide(const Touch& touch) {
    // Between two steps there is no overlay, and a tap does not count.
    if (!getChildByTag(kGuideTag)) return;
    if (guideStep_ == GuideStep::TryAProp) return endGuide();
    if (guideStep_ == GuideStep::PopThePair) {
        // With one-tap mode on, this single touch pops the pair instead of only selecting it. The
        // model is called directly because `takesInput` is false during the guide.
        g_mainLayer->setTouchMode(true);
        model_->TouchBegan(touch);
    }
    goToGuideStep(static_cast<GuideStep>(static_cast<int>(*guideStep_) + 1));
}

void EndlessLayer::endGuide() {
    // A press on a prop button can end the last step before its overlay has appeared. The pending
    // call would then read an empty `guideStep_`.
    unschedule(&EndlessLayer::showGuideLayer);
    removeChildByTag(kGuideTag);
    guideStep_.reset();
    inputBlocked_ = false;
}
