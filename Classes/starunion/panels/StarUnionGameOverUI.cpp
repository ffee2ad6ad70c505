/*
 * Shows how a game ended and offers four ways on. Home and new game both go through endGame(),
 * which wipes the score and the save, whereas the two revives leave them alone. The texts for
 * score and price start as placeholders, so setCurScore() and updateRetryPrice() have to run
 * before the panel means anything to the player.
 */
#include "starunion/panels/StarUnionGameOverUI.h"

#include "app/ui/Builders.h"
#include "app/widgets/PausePlates.h"
#include "classic/hub/MainLayer.h"
#include "starunion/model/JsonFile.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

constexpr float kWidth = 240;
constexpr float kHeight = 260;
constexpr Size kSmallTile{105, 50};
constexpr Size kWideTile{220, 42.5};
constexpr float kTileFontSize = 22;
constexpr int kTileZ = 2;
constexpr int kTextZ = 5;

}  // namespace

int StarUnionGameOverUI::getRetryPrice() {
    // Taken from the play screen, so that this panel and the continue offer quote the same price.
    return StarUnionPlayUI::getNeedLuckyStarsWithRefresh();
}

void StarUnionGameOverUI::initUI() {
    // Heights are shares of kHeight measured from the centre: 0.245 * 260 puts this board 63.7
    // points above it.
    add(makeNineSlice("su_btnback_nei.png", 9, {220, 115}), {-1, 0.245F * kHeight});
    addTitle({-0.5F, 0.6F * kHeight}, 0.4F);
    add(makeSprite("cup.png"), {0, 0.245F * kHeight});
    messageLabel_ =
        add(fitted(makeLabel("已无足够的空格可摆放", 17, kNoteColor), 204), {0, 0.37F * kHeight}, kTextZ);
    scoreLabel_ = add(makeLabel("0", 28), {0, 0.12F * kHeight}, kTextZ);

    using Self = StarUnionGameOverUI;
    addButton(this,
              makePausePlate("un_pauseuihomebtn.png", kResumePlateColor, kSmallTile,
                             {this, &Self::onHomeButtonEvent}),
              {-1 - 0.24F * kWidth, -0.1F * kHeight}, kTileZ);
    addButton(this,
              makePausePlate("un_pauseuinewgamebtn.png", {249, 196, 68}, kSmallTile,
                             {this, &Self::onNewGameButtonEvent}),
              {0.24F * kWidth, -0.1F * kHeight}, kTileZ);

    Sprite* star = scaled(makeSprite("lucky_star.png"), 0.8F);
    Node* paid =
        addReviveTile(star, "revive", {71, 148, 200}, -0.52F * kHeight, {this, &Self::onShopButtonEvent});
    // The star's box is read only after addReviveTile() has placed its left edge at 10. A star 40
    // points wide, scaled by 0.8, then ends at 42, and the price starts at 54.
    priceLabel_ = paid->add(anchored(makeOutlinedLabel("", kTileFontSize), anchor::kLeft),
                            {star->boundingBox().maxX() + 12, paid->middle().y});
    addReviveTile(scaled(makeSprite("union_gameover_video.png"), 1.2F), "union_video_lite", {210, 90, 114},
                  -0.32F * kHeight, {this, &Self::onWatchVideo});
}

// The icon starts 10 points from the left edge and the caption ends 30 points from the right one.
// The caption grows leftwards from there, so a long text moves towards the icon; outside Chinese
// it is set at 0.8 of its size.
MenuItem* StarUnionGameOverUI::addReviveTile(Sprite* icon, std::string_view textKey, Color color, float y,
                                             PressHandler onPress) {
    MenuItem* tile = addButton(this, makeBlankPlate(color, kWideTile, std::move(onPress)), {-1, y}, kTileZ);
    tile->add(anchored(icon, anchor::kLeft), {10, tile->middle().y});
    Label* caption = anchored(makeOutlinedLabel(localized(textKey), kTileFontSize), anchor::kRight);
    tile->add(scaled(caption, MainLayer::isLanguageChinese ? 1 : 0.8F),
              {tile->width() - 30, tile->middle().y});
    return tile;
}

void StarUnionGameOverUI::updateRetryPrice() {
    priceLabel_->setString(std::to_string(getRetryPrice()));
}

// Has to run before endGame(), which sets curScore to 0. Every call sends the final score event
// again, so call it once for each finished game.
void StarUnionGameOverUI::setCurScore() {
    StarUnionManager& game = starUnion();
    game.statisticsData(statistics::FinalScore, game.curScore);
    messageLabel_->setString(localized(game.compareScore() ? "newGameRecord" : "NoMovesLeft"));
    scoreLabel_->setString(std::to_string(game.curScore));
}

/// An earlier save of this game must not be offered again.
void StarUnionGameOverUI::endGame() {
    starUnion().curScore = 0;
    starUnion().isGameOverShown = false;
    JsonFile::clearSaveDataFile(union_key::kSaveFile);
}

void StarUnionGameOverUI::onHomeButtonEvent() {
    endGame();
    StarUnionManager::statisticsData(statistics::GameOverHome);
    starUnion().playUI->popSceneStarUnion();
}

void StarUnionGameOverUI::onNewGameButtonEvent() {
    // Comes before the new scene is built, so that scene does not start with the old score or the
    // old save in place.
    endGame();
    StarUnionManager::statisticsData(statistics::GameOverNewGame);
    director().replaceScene(StarUnionPlayUI::newGameScene());
    MainLayer::purchase(Request::Interstitial);
    MainLayer::showVesko(VESKO::StarUnion);
}

// Does not call endGame(): the score and the save must survive for the revived game to go on.
void StarUnionGameOverUI::onShopButtonEvent() {
    MainLayer::trackEvent("点击星块拼图立即复活");
    starUnion().playUI->onRefreshPattern();
}

void StarUnionGameOverUI::onWatchVideo() {
    MainLayer::onShowWatch();
    MainLayer::trackEvent("点击星块拼图立即复活按钮");
}
