#include "app/SplashScene.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"

namespace {

/// The title and the mascot over a clear ground: the sky under them covers the screen whatever its shape.
/// Without a splash the logo is as large as the screen holds it, in its own shape.
constexpr const char* kSplash = "splash.png";
constexpr const char* kSky = "background_layer0.png";
constexpr int kSkyZ = -1;
constexpr const char* kLogo = "tavro_logo.png";
constexpr float kSplashSeconds = 1;
constexpr float kLogoSeconds = 1;
constexpr float kEndCheckInterval = 0.1F;

}  // namespace

bool SplashScene::init() {
    // While the splash's own picture is decoded here, two workers decode what comes next.
    sky_ = ResourcePath::preloadImages(std::array{std::string_view(kSky)});
    std::vector<std::string_view> later = MenuState::largestPictures();
    later.push_back(kLogo);
    logoAndMenu_ = ResourcePath::preloadImages(later);
    if (textures::load(ResourcePath::makeImagePath(kSplash))) {
        show(kSplash);
        addChild(makeBackdrop(kSky), kSkyZ);
        scheduleOnce(&SplashScene::changeToLogo, kSplashSeconds);
    } else {
        fittingScreen(show(kLogo));
        schedule(&SplashScene::checkEnd, kEndCheckInterval);
    }
    return true;
}

void SplashScene::onExit() {
    textures::removeAll();
}

Sprite* SplashScene::show(std::string_view picture) {
    removeAllChildren();
    return add(makeSprite(picture), windowCenter());
}

void SplashScene::changeToLogo() {
    show(kLogo);
    schedule(&SplashScene::checkEnd, kEndCheckInterval);
}

void SplashScene::checkEnd(float seconds) {
    logoSeconds_ += seconds;
    if (logoSeconds_ < kLogoSeconds || MainLayer::needWaiting) return;
    unschedule(&SplashScene::checkEnd);
    director().replaceScene(MainLayer::scene());
}
