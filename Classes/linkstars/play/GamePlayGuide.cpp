/*
 * Walks the player through six highlighted areas of the level screen, one tap at a time.
 * `isCheckTouch` is the gate that touches and buttons pass: while the tutorial is active it
 * advances the tutorial and refuses the input.
 */
#include "app/widgets/NewPlayerGuide.h"
#include "linkstars/play/GamePlay.h"

namespace {

/// The shared tutorial's ids for this screen.
constexpr int kFirstGuideStep = 19;
constexpr int kLastGuideStep = 24;

NewPlayerGuide& guide() {
    return *NewPlayerGuide::getInstance();
}

}  // namespace

void GamePlay::onShowGuide() {
    showGuideStep(kFirstGuideStep);
}

bool GamePlay::isCheckTouch() {
    if (!guide().isActive()) return playEnabled;
    showGuide();
    return false;
}

void GamePlay::showGuide() {
    const int step = guide().guideId();
    // A tap during a slide, or on a step of another screen, advances nothing, but `isCheckTouch`
    // still refuses it.
    if (guide().isSliding() || step < kFirstGuideStep || step > kLastGuideStep) return;
    guide().finishGuide(this);
    if (step < kLastGuideStep) showGuideStep(step + 1);
}

/// The title, the three counters, the level buttons and the hint button, in turn.
void GamePlay::showGuideStep(int step) {
    const float middle = baseLayer->width() / 2;
    const std::array highlights{
        Rect::around({middle - 40, baseLayer->height() - 18}, {130, 30}),
        Rect::around({middle - 96, counterY()}, {80, 27}),
        Rect::around({middle, counterY()}, {80, 27}),
        Rect::around({middle + 108, counterY()}, {80, 27}),
        Rect::around({middle, buttonY()}, {110, 27}),
        Rect::around({middle + 115, buttonY()}, {70, 32}),
    };
    // Ids 19 to 24 map to indices 0 to 5, so step 21 lights the middle counter. The array needs
    // one entry for each id.
    const Rect& highlight = highlights[step - kFirstGuideStep];
    guide().addGuide(this, highlight.size, visibleOrigin() + highlight.center(), step);
}
