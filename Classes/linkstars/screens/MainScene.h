#pragma once

#include "app/Prelude.h"

/// The one scene of link stars. Its screens are layers that replace one another inside it.
class MainScene : public Scene {
public:
    /// While this is set the hub sends watched videos here.
    static inline bool isShowMainScene = false;

    /// A scene that shows the package list.
    static MainScene* createWithNowLevelsLayer() { return make<MainScene>(); }
    static void videoCallBack(bool watched);

    ~MainScene() override;
    bool init() override;
};
