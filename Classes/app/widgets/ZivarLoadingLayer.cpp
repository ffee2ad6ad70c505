/*
 * Shows a looping picture and a text over a dimmed screen, and keeps track of the overlay on show
 * so that there is one at a time. `init` closes the former overlay, registers the new one and
 * schedules its end.
 */
#include "app/widgets/ZivarLoadingLayer.h"

#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/board/Block.h"

namespace {

constexpr int kDimOpacity = 128;
constexpr float kFrameSeconds = 0.12F;
constexpr float kShownSeconds = 2;

Weak<ZivarLoadingLayer> shownOverlay;

}  // namespace

Action ZivarLoadingLayer::LoadAnimate(const std::string& name, int first, int last) {
    // The sheet has to be loaded before its frames are looked up by name; the still picture in
    // `init` relies on this call too.
    frames::addSheet(fmt::format("plist/{}.plist", name));
    return animateNumbered(name + "{}.png", first, last, kFrameSeconds);
}

void ZivarLoadingLayer::removeSelf() {
    if (shownOverlay) shownOverlay->close();
    shownOverlay = nullptr;
}

ZivarLoadingLayer::ZivarLoadingLayer() : ColorLayer(kBlack, kDimOpacity) {}

bool ZivarLoadingLayer::init() {
    // This comes before the assignment below, or the new overlay would close itself.
    removeSelf();
    shownOverlay = this;
    enableTouch(TouchMode::Swallow, ZivarLoadingTips::kTouchPriority);

    const Action animation = LoadAnimate("zivar_loading", 1, 4);
    Sprite* picture = anchored(Sprite::createWithFrame("zivar_loading1.png"), anchor::kBottom);
    add(picture, windowCenter())->setScale(Block::s_scale);
    picture->runAction(act::repeatForever(animation));
    Label* text = anchored(makeOutlinedLabel(localized("zivarloading_tips"), 14), anchor::kTop);
    add(text, windowCenter() - Vec2{0, 10})->setScale(Block::s_scale);

    // Four frames of 0.12 seconds make a round of 0.48, so the picture runs about four times
    // before this fires.
    scheduleOnce(&ZivarLoadingLayer::close, kShownSeconds);
    return true;
}
