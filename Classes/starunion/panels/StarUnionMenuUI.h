#pragma once

#include "starunion/panels/StarUnionUiInterface.h"

/// The mode's start screen. The modes hub leads straight to play, and uses only the two static answers.
class StarUnionMenuUI : public StarUnionUiInterface {
public:
    static Scene* scene() { return Scene::create(make<StarUnionMenuUI>()); }

    /// The answers to the resume question: a new game, and the saved one. Both replace the running scene.
    static void onPopupOkClicked();
    static void onPopupCancleClicked();

    bool onTouchBegan(const Touch& touch) override;
    void onBackKey() override;
    void onMenuKey() override { onBackKey(); }
    /// Goes back, or else on to play.
    void transitionSceneUnionMenu(bool back);

private:
    void initUI() override;
    void addStartTiles(bool hasSave);
    void addTips();
    void onGameStartEvent();
    void onContinueEvent();
    void onBackMenuEvent();
    void onLuckStarEvent();

    bool busy_ = false;
};
