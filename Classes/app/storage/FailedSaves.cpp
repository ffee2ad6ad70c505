#include "app/storage/FailedSaves.h"

#include "app/SplashScene.h"
#include "app/text/LanguageUtil.h"
#include "app/widgets/NewPlayerGuide.h"
#include "app/widgets/ZivarLoadingTips.h"

namespace {

/// Above every pop-up, as the game's other toasts.
constexpr int kToastZ = 10000;
constexpr float kToastSeconds = 2.5F;

struct Telling {
    /// The key of the toast's text in the language files.
    const char* key;
    /// What the log says of it.
    const char* what;
};

constexpr Telling toldOf(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::Refused: return {"saveFailed", "the game cannot be saved"};
        case SaveTrouble::Unreadable: return {"saveUnreadable", "a save cannot be read"};
        case SaveTrouble::Lost: return {"saveLost", "a save could not be read whole and is kept aside"};
    }
    return {"saveFailed", "the game cannot be saved"};
}

/// Waits out a change of scene and the splash, which the hub replaces, so that the toast is not swept away,
/// and a guide's advice, which it would lie on.
void showFailureToast(SaveTrouble trouble) {
    Layer* screen = director().runningLayer<Layer>();
    if (!screen || director().isChangingScene() || director().runningLayer<SplashScene>() ||
        NewPlayerGuide::getInstance()->isActive()) {
        return postToGameThread([trouble] { showFailureToast(trouble); });
    }
    const auto [key, what] = toldOf(trouble);
    const std::string text = localized(key);
    screen->addChild(ZivarLoadingTips::create(text, false, kToastSeconds), kToastZ);
    logInfo("the player is told that {}: {}", what, text);
}

}  // namespace

void tellOfFailedSaves() {
    onFirstFailedWrite(showFailureToast);
}
