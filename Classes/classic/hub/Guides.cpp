// The hub's chain of first-run guides.

#include "app/ui/Builders.h"
#include "app/widgets/GuideLayout.h"
#include "app/widgets/NewPlayerGuide.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "rewards/titles/TAchievementManager.h"

namespace {

constexpr int kCardRoomFingerTag = 91024;
constexpr int kCollectionFingerTag = 91025;
constexpr int kFingerZ = 250;
/// The ring around a highlight reaches this far beyond it.
constexpr float kRingWidth = 3;

void pointAt(const Node* button, int step, Vec2 shift = {0, 0}) {
    NewPlayerGuide::getInstance()->addGuide(g_mainLayer, button->getContentSize(),
                                            button->worldBox().center() + shift, step);
}

/// Whether a press that names `id` ends the step on show. Steps of other screens are not the hub's to end.
bool endsStep(int step, int id) {
    switch (step) {
        case kGuideCardRoom:
        case kGuideCollection: return id == step;
        case kGuideWelcome:
        case kGuideLinkStarsButton:
        case kGuideMoreModesButton:
        case kGuideFarewell:
        case kGuideCollectCards:
        case kGuideTitles:
        case kGuideTitlesButton: return true;
        default: return false;
    }
}

}  // namespace

void MainLayer::showPendingGuides() {
    const MenuState* menu = getMenueState();
    NewPlayerGuide* guide = NewPlayerGuide::getInstance();
    // A toast lies at the window's centre, over where the advice comes to rest.
    if (!menu || guide->isActive() || ZivarLoadingTips::isShowing()) return;
    if (firstGuidePending && !guideOneShown) {
        guideOneShown = true;
        pointAt(menu->moreModesButton(), kGuideWelcome);
    } else if (std::exchange(titles().showHubGuide, false)) {
        guide->addGuide(this, {}, {0, 0}, kGuideTitles);
    }
}

void MainLayer::showGuide(int id) {
    NewPlayerGuide* guide = NewPlayerGuide::getInstance();
    const int step = guide->guideId();
    if (!endsStep(step, id)) return;
    guide->finishGuide(this);

    const MenuState* menu = getMenueState();
    switch (step) {
        case kGuideWelcome:
            if (menu) pointAt(menu->linkStarsButton(), kGuideLinkStarsButton, {0, -3});
            break;
        case kGuideLinkStarsButton:
            if (menu) pointAt(menu->moreModesButton(), kGuideMoreModesButton);
            break;
        case kGuideMoreModesButton: guide->addGuide(this, {}, {0, 0}, kGuideFarewell); break;
        case kGuideCardRoom:
            removeChildByTag(kCardRoomFingerTag);
            setShowPopup(false);
            break;
        case kGuideCollection: removeChildByTag(kCollectionFingerTag); break;
        case kGuideTitles:
            guide->addGuide(this, {63, 57}, fromLowerMiddle(275, 202), kGuideTitlesButton);
            break;
        default: break;
    }
}

bool MainLayer::passPressToGuide() {
    if (!NewPlayerGuide::getInstance()->isActive()) return false;
    showGuide();
    return true;
}

void MainLayer::showFillLayerGuide() {
    NewPlayerGuide* guide = NewPlayerGuide::getInstance();
    guide->addGuide(this, {112, 55}, fromTop(50, 450), kGuideCollection);
    // The finger points up at the ring from under it, so that it lies on nothing the hole shows.
    Sprite* finger = makeSprite("cardRoom/guide_finger.png");
    const float top = guide->highlight().minY() - kRingWidth;
    add(finger, {0.15F * winSize().width, top - finger->height() / 2}, kFingerZ, kCollectionFingerTag);
}

void MainLayer::showCardRoom() {
    showGuide(kGuideCardRoom);
    if (!NewPlayerGuide::getInstance()->isActive() && canOpenOptions()) trackEvent("点击关卡内星卡屋按钮");
}
