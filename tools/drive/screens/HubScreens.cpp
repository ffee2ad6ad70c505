#include "app/Skins.h"
#include "app/ads/AdvVideoTips.h"
#include "app/ui/Builders.h"
#include "app/widgets/AlertView.h"
#include "app/widgets/GuideLayout.h"
#include "app/widgets/HelpLayer.h"
#include "app/widgets/NewPlayerGuide.h"
#include "app/widgets/ZivarLoadingLayer.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "classic/menu/MoreGameLayer.h"
#include "rewards/lottery/Lottery.h"
#include "tools/drive/Screens.h"

namespace {

constexpr int kOnTop = 1000;

/// As the game's toasts come: over the screen in sight, above its pop-ups.
constexpr int kToastZ = 10000;

drive::ScreenOpener toast(const char* key, bool success) {
    return [=] {
        director().runningLayer<Layer>()->addChild(ZivarLoadingTips::create(localized(key), success, 3),
                                                   kToastZ);
    };
}

/// The middles of the menu's first button and of its third, the first row with nothing beside its button.
constexpr float kFirstButtonY = 215;
constexpr float kLonelyButtonY = 143;

/// A step that no screen shows, around a button of the menu. A step whose hole is as wide as a row of stars
/// goes round a button that it leaves no other beside.
drive::ScreenOpener guide(int step, float buttonY = kFirstButtonY) {
    return [=] {
        NewPlayerGuide::getInstance()->addGuide(g_mainLayer, {160, 36}, fromLowerMiddle(160, buttonY), step);
    };
}

/// Puts a skin into the event table for a few minutes and builds the menu again.
drive::ScreenOpener skin(Skin number) {
    return [=] {
        Lottery::GetInstance()->db_clearTable();
        Lottery::GetInstance()->db_insert(lotteryItem{
            .type = PopType::Skin, .level = number, .begin = wallClock() - 1, .end = wallClock() + 300});
        if (MenuState* menu = g_mainLayer->getMenueState()) {
            menu->onExit();
            menu->onEnter();
            // Leaving the menu hides its best score, which a menu built afresh shows.
            g_mainLayer->showHighScore(true);
        }
    };
}

void openModesHub() {
    director().pushScene(MoreGameLayer::scene());
}

void openModesHubWithGuide() {
    g_mainLayer->firstGuidePending = true;
    openModesHub();
}

void openTapModeNotice() {
    g_mainLayer->showOptionPanel();
    g_mainLayer->showPopup(true, true);
    g_mainLayer->showAlert(localized("havedSwitchto2mode"));
}

void openHelp() {
    g_mainLayer->showOptionPanel();
    g_mainLayer->addChild(HelpLayer::create(), HelpLayer::kZOrder);
    g_mainLayer->subPanelOpen = true;
}

void openAbout() {
    g_mainLayer->showOptionPanel();
    g_mainLayer->showAbout();
}

const drive::ScreenList kScreens{
    {"about", openAbout},
    {"free-stars", [] { g_mainLayer->showAdvVideoTips(g_mainLayer, MainLayer::VideoOffer::Consolation); }},
    {"free-stars-countdown",
     [] { g_mainLayer->showAdvVideoTips(g_mainLayer, MainLayer::VideoOffer::Countdown); }},
    {"guide-bomb", guide(11, kLonelyButtonY)},
    {"guide-card-room", guide(kGuideCardRoom)},
    {"guide-collect-cards", guide(kGuideCollectCards)},
    {"guide-collection", [] { g_mainLayer->showFillLayerGuide(); }},
    {"guide-first-run", [] { g_mainLayer->firstGuidePending = true; }},
    {"guide-modes-hub", openModesHubWithGuide},
    {"help", openHelp},
    {"loading", [] { g_mainLayer->addChild(ZivarLoadingLayer::create(), kOnTop); }},
    {"modes-hub", openModesHub},
    {"options", [] { g_mainLayer->showOptionPanel(); }},
    {"quit-question", [] { g_mainLayer->onBackKey(); }},
    {"resume-question",
     [] {
         g_mainLayer->addChild(AlertView::askToResume(nullptr, nullptr), hub_tag::kVeil, hub_tag::kQuestion);
     }},
    {"skin-festival", skin(kSkinFestival)},
    {"skin-new-year", skin(kSkinNewYear)},
    {"skin-winter", skin(kSkinWinter)},
    {"tap-mode-notice", openTapModeNotice},
    {"toast-failure", toast("videoNochiance", false)},
    {"toast-success", toast("fly_video_all", true)},
};

}  // namespace
