#pragma once

#include "app/Prelude.h"

/// The first screen: the splash picture, if there is one, then the maker's logo, then the hub.
class SplashScene : public Layer {
public:
    static Scene* scene() { return Scene::create(make<SplashScene>()); }

    bool init() override;
    void onExit() override;

private:
    Sprite* show(std::string_view picture);
    void changeToLogo();
    void checkEnd(float seconds);

    float logoSeconds_ = 0;
    textures::Preloaded sky_;
    textures::Preloaded logoAndMenu_;
};
