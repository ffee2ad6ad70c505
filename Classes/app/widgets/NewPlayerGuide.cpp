/*
 * Builds each tutorial step as an inverted clipping node: the stencil cuts the highlight out of a
 * dim layer, and the panel of advice rides on that layer. `addGuide` stores the owner, highlight
 * and step, then takes the geometry from `guideLayout`, and the slide's last action clears the
 * sliding flag through `endMove`. The single instance keeps this state between calls, until
 * `finishGuide` removes the overlay by its tag and resets it.
 */
#include "app/widgets/NewPlayerGuide.h"

#include "app/Singleton.h"
#include "app/ui/Builders.h"
#include "app/widgets/GuideLayout.h"
#include "classic/board/Block.h"

namespace {

constexpr int kOverlayZ = 202;
constexpr int kDimOpacity = 180;
constexpr float kSlideSeconds = 0.3F;
constexpr Color kTextColor{255, 136, 17};
constexpr Color kNoteColor{255, 0, 0};

NineSlice* makeRing() {
    return NineSlice::create(ResourcePath::makeImagePath("tut_rect1.png"));
}

NineSlice* makeRing(Size size) {
    NineSlice* ring = makeRing();
    ring->setContentSize(size);
    return ring;
}

// The ring made here is never shown; it only yields the size of its picture. The proportion is
// height over width, so a frame of 640 by 960 gives 1.5.
GuideSetting settingFor(Size size, Vec2 point) {
    const Size frame = director().getFrameSize();
    return {.size = size,
            .point = point,
            .cell = makeRing()->getPictureSize(),
            .windowHeight = winSize().height,
            .proportion = frame.height / frame.width,
            .chinese = LanguageUtil::_currLanguageType != kLanguageEnglish};
}

void addLoginNote(Node* panel, Vec2 position) {
    Label* note = makeLabel("注意此玩法仅登录后收集星卡才有效哦!", 11, kNoteColor);
    note->setDimensions({note->width(), 24});
    note->setAlignment(HAlign::Left);
    panel->add(note, position);
}

Node* makePanel(int step, const GuideLayout& layout) {
    Node* panel = NineSlice::create(ResourcePath::makeImagePath("bg_actguide.png"), {.left = 24, .right = 24},
                                    layout.panelSize);
    panel->setScale(Block::s_scale);
    panel->add(makeSprite("icon_guide.png"), {30, 30.5});
    Label* text = makeParagraph(guideText(step), layout.fontSize, {kGuideLineWidth, 0}, HAlign::Left);
    // The text position is the middle of the text box. Half the box to the left and half up from
    // there is the top left corner, which is where the text is anchored.
    Vec2 corner = layout.textPosition + Vec2{-kGuideTextBox.width, kGuideTextBox.height} / 2.0F;
    if (step == kGuideCollectCards) {
        addLoginNote(panel, layout.textPosition + Vec2{0, 17});
    } else {
        // A text too short to fill the panel sinks to its middle.
        corner.y = std::min(corner.y, (panel->height() + text->height()) / 2);
    }
    panel->add(anchored(text, anchor::kTopLeft), corner)->setColor(kTextColor);
    return panel;
}

}  // namespace

NewPlayerGuide* NewPlayerGuide::getInstance() {
    return Singleton<NewPlayerGuide>::get();
}

void NewPlayerGuide::addGuide(Node* owner, Size size, Vec2 point, int id) {
    // A step out of range returns before any state changes, so a guide already on show stays as it
    // is.
    if (id < 1 || id > kLastGuideStep) return;
    owner_ = owner;
    highlight_ = Rect::around(point, size);
    guideId_ = id;
    sliding_ = true;

    const GuideLayout layout = guideLayout(id, settingFor(size, point));
    Node* stencil = Node::create();
    // Beside the highlight the buttons beneath take no touch; the screen hears it and moves the guide on.
    Node* dimmer = makeDimmer(kDimOpacity);
    if (layout.hole) {
        stencil->add(makeRing(layout.hole->size), layout.holeCenter);
        dimmer->add(makeRing(layout.hole->ring), layout.holeCenter);
    }
    // The panel starts at the right edge and moves left by half the screen: at a width of 320 it
    // goes from 320 to 160, the centre.
    Node* panel = dimmer->add(makePanel(id, layout), {winSize().width, layout.panelY});
    panel->runAction(act::sequence(act::moveBy(kSlideSeconds, {-winSize().width / 2, 0}),
                                   act::call([this] { endMove(); })));

    auto* overlay = ClippingNode::create(stencil);
    // Inverted, the dimmer is drawn where the stencil is not. A step without a hole leaves the
    // stencil empty, and the whole screen is dimmed.
    overlay->setInverted(true);
    overlay->addChild(dimmer);
    owner->addChild(overlay, kOverlayZ, kOverlayTag);
}

void NewPlayerGuide::finishGuide(Node* owner) {
    // Without an owner there is no overlay to remove, but the state below is still reset.
    if (owner) owner->removeChildByTag(kOverlayTag);
    owner_ = nullptr;
    guideId_ = kNoGuide;
    sliding_ = false;
}
