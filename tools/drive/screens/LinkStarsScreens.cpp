/*
 * Opens link stars on a chosen screen by building its main scene and swapping the package list for
 * another node. Levels are entered through this swap, and the letters, tutorial and popup entries
 * build on entering a level. A popup is shown from a one-shot timer on the level, after its scene
 * has been pushed.
 */
#include "linkstars/data/LevelData.h"
#include "linkstars/play/GamePlay.h"
#include "linkstars/screens/MainScene.h"
#include "linkstars/screens/PopupBase.h"
#include "linkstars/screens/nowLevelsLayer.h"
#include "tools/drive/Screens.h"

namespace {

constexpr const char* kSmallPackage = "Gamelevel01";
constexpr const char* kLargePackage = "Gamelevel10";

/// Opens link stars on the given screen in place of the package list.
void enter(Node* screen) {
    MainScene* scene = MainScene::createWithNowLevelsLayer();
    // Relies on the package list being the last child of a freshly made scene.
    scene->getChildren().back()->removeFromParent();
    scene->addChild(screen);
    director().pushScene(scene);
}

GamePlay* enterLevel(const std::string& package, int level) {
    GamePlay* play = GamePlay::create(level, LevelEntry::AtOnce, package);
    enter(play);
    return play;
}

void openPopup(LinkPopup type, LevelOutcome outcome) {
    // The popup's level is the one entered behind it: an outcome of {30, kLevelPerfect} opens
    // level 30. The closure copies its values because it runs after this function has returned.
    enterLevel(kSmallPackage, outcome.level)->scheduleOnce("popup", 0, [type, outcome] {
        PopupMngr::GetInstance()->ShowPopup(type, outcome);
    });
}

/// The setting is on only while the board is built, so that it stays out of the saves.
void openLetters() {
    settings::setBool("ColorAtlas", true);
    enterLevel(kLargePackage, 1);
    settings::setBool("ColorAtlas", false);
}

const drive::ScreenList kScreens{
    {"links-packages", [] { director().pushScene(MainScene::createWithNowLevelsLayer()); }},
    {"links-levels", [] { enter(nowLevelsLayer::create(kSmallPackage)); }},
    {"links-video-offer", [] { enterLevel(kLargePackage, 5); }},
    {"links-letters", openLetters},
    {"links-tutorial", [] { enterLevel(kSmallPackage, 1)->onShowGuide(); }},
    {"links-level-complete",
     [] {
         openPopup(LinkPopup::LevelComplete, {1, kLevelPassed});
     }},
    {"links-package-complete",
     [] {
         openPopup(LinkPopup::LevelComplete, {30, kLevelPerfect});
     }},
    {"links-video-notice", [] { openPopup(LinkPopup::VideoNotice, {}); }},
};

}  // namespace
