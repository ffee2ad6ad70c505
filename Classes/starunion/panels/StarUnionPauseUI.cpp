/*
 * Lays out five tiles on an invisible board and carries out what they ask for. Home saves the game
 * before leaving, new game replaces the scene, and continue leaves the closing to the play screen.
 * The sound setting lives in the shared manager, and the panel only mirrors it with a mark.
 */
#include "starunion/panels/StarUnionPauseUI.h"

#include "app/ui/Builders.h"
#include "app/widgets/PausePlates.h"
#include "classic/hub/MainLayer.h"
#include "rewards/shop/ShopLayer.h"
#include "starunion/model/JsonFile.h"
#include "starunion/model/StarUnionAudioPlayer.h"
#include "starunion/play/StarUnionPlayUI.h"

void StarUnionPauseUI::initUI() {
    NineSlice* body = add(makeNineSlice("su_btnback_wai.png", 9, {247, 232}), windowCenter());
    body->setOpacity(0);
    // Places are given as an offset from the board's middle and a height above its lower edge. On
    // the 247-point board, {-59, 190} becomes x = 123.5 - 59 = 64.5.
    const auto addTile = [&](std::string_view icon, Color color, float width, Vec2 place, auto onPress) {
        MenuItem* tile = makePausePlate(icon, color, {width, 60}, {this, onPress});
        return addButton(body, tile, {body->middle().x + place.x, place.y});
    };
    using Self = StarUnionPauseUI;
    addTile("un_pauseuihomebtn.png", {222, 110, 96}, 110, {-59, 190}, &Self::onHomeButtonEvent);
    Node* sound =
        addTile("un_pauseuiaudiobtn.png", {239, 148, 75}, 110, {59, 190}, &Self::onAudioButtonEvent);
    addTile("un_pauseuishopbtn.png", {71, 148, 200}, 230, {0, 117}, &Self::onShopButtonEvent);
    addTile("un_pauseuinewgamebtn.png", {249, 196, 68}, 110, {-59, 44}, &Self::onNewGameButtonEvent);
    addTile("un_pauseuiconbtn.png", kResumePlateColor, 110, {59, 44}, &Self::onContinueButtonEvent);
    soundOffMark_ = sound->add(makeSprite("un_pauseaudioban.png"), sound->middle());
    soundOffMark_->setVisible(!starUnion().isSoundOn);
}

// slideIn() and dismiss() show and hide a layer through this method, so overriding it is enough to
// keep the flag in step with them.
void StarUnionPauseUI::setVisible(bool visible) {
    Layer::setVisible(visible);
    isShowStarUnionPauseUI = visible;
    logInfo("isShowStarUnionPauseUI = {:d}", visible);
}

void StarUnionPauseUI::onHomeButtonEvent() {
    playUnionSelect();
    // Must come before the scene is popped, while the game to be saved is still there.
    StarUnionPlayUI::saveGame();
    starUnion().playUI->popSceneStarUnion();
}

void StarUnionPauseUI::onAudioButtonEvent() {
    playUnionSelect();
    // A reference, so the toggle changes the manager's own setting and not a copy.
    bool& isSoundOn = starUnion().isSoundOn;
    isSoundOn = !isSoundOn;
    soundOffMark_->setVisible(!isSoundOn);
}

void StarUnionPauseUI::onShopButtonEvent() {
    playUnionSelect();
    MainLayer::onShop();
}

void StarUnionPauseUI::onNewGameButtonEvent() {
    playUnionSelect();
    // With the shop open the press still makes its sound but starts no new game.
    if (ShopLayer::_isShowShop) return;
    if (!starUnion().compareScore()) JsonFile::clearSaveDataFile(union_key::kSaveFile);
    director().replaceScene(StarUnionPlayUI::newGameScene());
}

void StarUnionPauseUI::onContinueButtonEvent() {
    g_mainLayer->showBannerBar();
    starUnion().playUI->closePanels();
    MainLayer::showVesko(VESKO::StarUnion);
}
