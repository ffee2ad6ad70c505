/*
 * Puts the package list on a night ground and, from init until destruction, passes each video
 * result to both the list and the game.
 */
#include "linkstars/screens/MainScene.h"

#include "linkstars/play/GamePlay.h"
#include "linkstars/screens/SelectBagLayer.h"
#include "linkstars/widgets/LinkStyle.h"

void MainScene::videoCallBack(bool watched) {
    if (!isShowMainScene) return;
    SelectBagLayer::videoCallBack(watched);
    GamePlay::videoCallBack(watched);
}

MainScene::~MainScene() {
    isShowMainScene = false;
}

bool MainScene::init() {
    isShowMainScene = true;
    addChild(makeLinkGround(winSize()));
    addChild(SelectBagLayer::create());
    return true;
}
