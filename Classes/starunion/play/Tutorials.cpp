// The play screen's side of the two tutorials.

#include "classic/hub/MainLayer.h"
#include "starunion/model/JsonFile.h"
#include "starunion/play/StarUnionNewPlayerGuide.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

using Guide = StarUnionNewPlayerGuide;

constexpr int kPlacementsBeforeGuide = 10;
constexpr float kPulseSeconds = 0.6F;

Guide& guide() {
    return *Singleton<Guide>::get();
}

// Stopping the actions comes first, since a pulse still running would go on changing the scale.
// The picture then goes back to its resting size, because a pulse can be stopped at any point of
// its swing.
void stopPulse(Node* prop, float scale) {
    prop->stopAllActions();
    prop->setScale(scale);
}

}  // namespace

void StarUnionPlayUI::beginDueGuide() {
    const StarUnionManager& game = starUnion();
    // The refresh tutorial goes first when both are due. With 9 placements it waits, and a waiting
    // fill tutorial may then come before it; at 10 it opens.
    if (unionSave().guideStep < Guide::kRefresh && game.placeCount >= kPlacementsBeforeGuide) {
        beginRefreshGuide();
    } else if (game.isHasShowTianChong && !settings::getBool(union_key::kFillGuideShown)) {
        beginFillGuide();
    }
}

void StarUnionPlayUI::beginRefreshGuide() {
    guide().beginGuide(this, Guide::kRefresh, refreshButton->getPosition(), getGridsRect().center());
    MainLayer::animationScale(kPulseSeconds, refreshButton, 0.55F, 1, false);
}

void StarUnionPlayUI::beginFillGuide() {
    guide().beginGuide(this, Guide::kFill, fillIcon->getPosition(), getGridsRect().center());
    MainLayer::animationScale(kPulseSeconds, fillIcon, 0.6F, kPropScale, true);
    // The mark is set and flushed as the tutorial opens, not when it ends, so leaving halfway does
    // not bring it back.
    starUnion().isHasShowTianChong = false;
    settings::setBool(union_key::kFillGuideShown, true);
    settings::flush();
}

void StarUnionPlayUI::starNewGuideEvent() {
    if (guide().step() == Guide::kRefresh) {
        stopPulse(refreshButton, kPropScale);
        // A deal that ended under the overlay may have left no move; the free one takes its place.
        starUnion().isTouchLocked ? revive() : refreshPattern();
    }
    // The guide still holds the current step here, so the refresh branch above must run before the
    // guide is finished.
    guide().finishGuide(this, guide().step());
}

bool StarUnionPlayUI::endFillGuide() {
    // Without this test a call at another time would reset the icon and close a tutorial that is
    // not the fill one.
    if (!starUnion().isGuiding || guide().step() != Guide::kFill) return false;
    stopPulse(fillIcon, kPropScale);
    guide().finishGuide(this, Guide::kFill);
    MainLayer::showVesko(VESKO::StarUnion);
    return true;
}
