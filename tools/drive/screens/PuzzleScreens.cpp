/*
 * Opens the puzzle game's selection screen or a stage, and lays popups over them. A popup over a
 * stage goes through openWhenAtRest, which asks the stage from a timer whether it is at rest and
 * acts once it is. Such a popup is therefore not there yet when the opener returns; game time has
 * to pass first.
 */
#include "app/ads/AdvVideoTips.h"
#include "app/text/LanguageUtil.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "puzzle/popups/AlertLayer.h"
#include "puzzle/popups/PStarOptionLayer.h"
#include "puzzle/popups/PStarResultLayer.h"
#include "puzzle/popups/puzzleExchange.h"
#include "puzzle/popups/puzzleHelpLayer.h"
#include "puzzle/select/puzzleManager.h"
#include "puzzle/select/puzzleSelectLayer.h"
#include "tools/drive/Screens.h"

namespace {

/// It has stones and rockets.
constexpr int kSampleStage = 73;

DororAvuruzScene* openStage(int stage) {
    puzzleManager::finishFirstPlay();
    Scene* const scene = DororAvuruzScene::scene(stage);
    director().pushScene(scene);
    return scene->firstChild<DororAvuruzScene>();
}

/// Opens a stage, and does something to it once the intro has passed.
void openWhenAtRest(int stage, std::function<void(DororAvuruzScene*)> then) {
    DororAvuruzScene* const screen = openStage(stage);
    // An interval of 0 asks at each update. The closure holds copies, since openWhenAtRest has
    // returned by the time it runs.
    screen->startTimer("sample", 0, Object::kForever, [=](float /*seconds*/) {
        if (!screen->isAtRest()) return;
        then(screen);
        // Comes last because ending the timer may destroy this closure and its captured values. It
        // also keeps `then` from running twice.
        screen->unschedule("sample");
    });
}

// The arguments are taken by value and copied into the closure for later use. openAlert, for
// example, ends in AlertLayer::create(screen, text, mode).
template <class Popup, class... Args>
void openOverStage(int stage, Args... args) {
    openWhenAtRest(stage, [=](DororAvuruzScene* screen) {
        screen->addChild(Popup::create(screen, args...), DororAvuruzScene::kPopupZ);
    });
}

void openResult(PGameResult result, int stage) {
    // The stage is passed twice: once to be opened, once as the last argument of the popup's
    // create.
    openOverStage<PStarResultLayer>(stage, result, stage);
}

void openAlert(AlertMode mode) {
    openOverStage<AlertLayer>(kSampleStage, localized("havedSwitchto2mode"), mode);
}

void openOfferOverFail() {
    openWhenAtRest(kSampleStage, [](DororAvuruzScene* screen) {
        screen->addChild(PStarResultLayer::create(screen, PGameResult::Fail, kSampleStage),
                         DororAvuruzScene::kPopupZ);
        // Shown after the result layer has been added, within the same timer call.
        AdvVideoTips::create(screen, 6)->showOn(screen);
    });
}

puzzleSelectLayer* openSelect() {
    Scene* const scene = puzzleSelectLayer::scene();
    director().pushScene(scene);
    return scene->firstChild<puzzleSelectLayer>();
}

void openExchange() {
    puzzleSelectLayer* const select = openSelect();
    select->addChild(puzzleExchange::create(select));
}

const drive::ScreenList kScreens{
    {"puzzle-select", openSelect},
    {"puzzle-exchange", openExchange},
    {"puzzle-play", [] { openStage(kSampleStage); }},
    {"puzzle-pause", [] { openOverStage<PStarOptionLayer>(kSampleStage); }},
    {"puzzle-help", [] { openOverStage<puzzleHelpLayer>(kSampleStage); }},
    {"puzzle-alert", [] { openAlert(AlertMode::Plain); }},
    {"puzzle-alert-timed", [] { openAlert(AlertMode::Timed); }},
    {"puzzle-win", [] { openResult(PGameResult::Win, kSampleStage); }},
    {"puzzle-last-win", [] { openResult(PGameResult::Win, kPuzzleCount); }},
    {"puzzle-fail", [] { openResult(PGameResult::Fail, kSampleStage); }},
    {"puzzle-fail-free-stars", openOfferOverFail},
};

}  // namespace
