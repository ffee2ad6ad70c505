#include "app/storage/FailedSaves.h"

#include "app/SplashScene.h"
#include "app/text/LanguageUtil.h"
#include "app/widgets/NewPlayerGuide.h"
#include "app/widgets/ZivarLoadingTips.h"

namespace {

/// Above every pop-up, as the game's other toasts.
constexpr int kToastZ = 10000;
constexpr float kToastSeconds = 2.5F;

/// Waits out a change of scene and the splash, which the hub replaces, so that the toast is not swept away,
/// and a guide's advice, which it would lie on.
void showFailureToast(SaveTrouble trouble) {
    Layer* screen = director().runningLayer<Layer>();
    if (!screen || director().isChangingScene() || director().runningLayer<SplashScene>() ||
        NewPlayerGuide::getInstance()->isActive()) {
        return postToGameThread([trouble] { showFailureToast(trouble); });
    }
    const bool refused = trouble == SaveTrouble::Refused;
    screen->addChild(
        ZivarLoadingTips::create(localized(refused ? "saveFailed" : "saveUnreadable"), false, kToastSeconds),
        kToastZ);
    logInfo("the player is told that {}", refused ? "the game cannot be saved" : "a save cannot be read");
}

}  // namespace

void tellOfFailedSaves() {
    onFirstFailedWrite(showFailureToast);
}
