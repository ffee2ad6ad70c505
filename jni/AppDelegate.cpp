#include "jni/AppDelegate.h"

#include "app/SplashScene.h"
#include "app/storage/FailedSaves.h"
#include "classic/hub/MainLayer.h"
#include "engine/audio/Audio.h"
#include "engine/io/Database.h"
#include "engine/io/Settings.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

constexpr Size kLayoutSize{320, 480};
constexpr float kPixelsToThePoint = 2;

/// Large enough that the frame shows the whole layout, with exactly its width or its height.
Size designResolution(Size frame) {
    const float across = frame.width / kLayoutSize.width;
    const float down = frame.height / kLayoutSize.height;
    return kLayoutSize * (std::max(across, down) / std::min(across, down));
}

}  // namespace

void AppDelegate::applicationDidFinishLaunching(Size frame) {
    director().setFrameSize(frame);
    director().setContentScaleFactor(kPixelsToThePoint);
    director().setDesignResolution(designResolution(frame));
    DororAvuruzScene::_scaleSize = {1, 1};
    tellOfFailedSaves();
    director().runWithScene(SplashScene::scene());
}

void AppDelegate::applicationDidEnterBackground() {
    notifications::post(notifications::kEnterBackground);
    audio::pauseMusic();
    director().pause();
    if (g_mainLayer) g_mainLayer->saveGame();
    StarUnionPlayUI::saveGame();
    settings::flush();
    // The process may be ended in the background without a word: each store is left whole by itself.
    Database::foldLogsIn();
}

void AppDelegate::applicationWillEnterForeground() {
    notifications::post(notifications::kEnterForeground);
    director().resume();
    audio::resumeMusic();
    StarUnionPlayUI::UnionResume();
}
