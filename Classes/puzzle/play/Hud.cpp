/*
 * Builds the buttons and labels around the board and routes button presses. `addHud` creates
 * everything hidden, and `onUIEnter` slides the bar in and sends the intro texts across the screen
 * at the start of an intro. Presses go through `MenuCallback`, which drops them unless the board
 * is at rest, hands the props to their own handlers and passes the rest to `openFromButton`.
 * Button positions are given in layout coordinates measured by `fromTop`, and the buttons
 * themselves are scaled by `_scaleSize`.
 */
#include "app/Skins.h"
#include "app/effects/EasyOut.h"
#include "app/ui/Builders.h"
#include "app/ui/Motions.h"
#include "app/widgets/BalanceLabel.h"
#include "app/widgets/PropButton.h"
#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "puzzle/popups/PStarOptionLayer.h"
#include "puzzle/popups/puzzleHelpLayer.h"

namespace {

constexpr Color kTimeColor{255, 232, 78};

constexpr float kButtonRow = 406;
constexpr float kTitleRow = 455;
constexpr float kIntroFontSize = 20;

/// In from the right to the middle of the screen, and after `rest` seconds out to the left.
Action flyPast(float y, float rest) {
    // On a screen 320 wide the node starts at 480, halts at 160 and ends at -480. The opening
    // `place` lets the same node fly past again later.
    const float width = winSize().width;
    return act::sequence(act::place({1.5f * width, y}), EasyOut::create(1.5f, {width / 2, y}, 0.15f),
                         act::delay(rest), act::moveTo(0.3f, {-1.5f * width, y}));
}

Label* addOffstageLabel(Node* screen, const std::string& text) {
    return screen->add(makeOutlinedLabel(text, kIntroFontSize), {1.5f * winSize().width, 240});
}

Sprite* decorationOf(int skin) {
    const auto placed = [](int picture, Vec2 position) {
        Sprite* const decoration = makeSprite(fmt::format("skins/{}/skin_game.png", picture));
        decoration->setPosition(position);
        return decoration;
    };
    // The skin's number is not always that of its picture: skin 5 shows picture 1. Skins without a
    // decoration give null, which `setPlaySkin` checks for.
    switch (skin) {
        case 2: return placed(2, fromTop(160, 354));
        case 3: return placed(3, fromUpperMiddle(160, 346));
        case 4: return placed(4, fromUpperMiddle(160, 354));
        case 5: return placed(1, fromUpperMiddle(160, 366));
        default: return nullptr;
    }
}

}  // namespace

void DororAvuruzScene::addHud() {
    hud_ = add(hidden(Layer::create()), {0, 0}, kHudZ);
    menu_ = addMenu(hud_);
    // These three are kept because later items depend on them: the widths of `option` and `help`
    // place the restart button and the stage label, and `shop` carries the balance.
    MenuItem* const option = addButton(Button::Option, "option_button.png", anchor::kLeft, {10, kButtonRow});
    MenuItem* const help = addButton(Button::Help, "endLess/guide.png", anchor::kLeft, {3, kTitleRow});
    MenuItem* const shop = addButton(Button::Shop, "shop.png", anchor::kRight, {318, 460});
    addPropButton(kPropHammer, Button::Hammer, "hammer.png", 310);
    addPropButton(kPropBrush, Button::Brush, "item_color.png", 265);
    addPropButton(kPropUndo, Button::Undo, "crazy/undo.png", 225);
    addButton(Button::Restart, "crazy/item_restart.png", anchor::kLeft, {option->width() + 19, kButtonRow});
    // Must follow the prop buttons, as it walks `propButtons_` to fill in their counts.
    updateItemRemainder();

    balanceLabel_ = BalanceLabel::addTo(shop);
    goalLabel_ = addOffstageLabel(this, localized("stagegoal"));
    timeLabel_ = hud_->add(fitted(makeOutlinedLabel("", 20, kTimeColor), 100), fromTop(160, kTitleRow));
    stageLabel_ =
        hud_->add(anchored(makeOutlinedLabel("", 16), anchor::kLeft), fromTop(help->width() + 6, kTitleRow));
}

MenuItem* DororAvuruzScene::addButton(Button button, std::string_view picture, Vec2 anchor, Vec2 position) {
    MenuItem* const item = makeButton(picture, [this, button] { MenuCallback(button); });
    item->setScale(_scaleSize);
    return menu_->add(anchored(item, anchor), fromTop(position.x, position.y));
}

void DororAvuruzScene::addPropButton(PROPTYPE kind, Button button, std::string_view picture, float right) {
    propButtons_[kind] = addButton(button, picture, anchor::kRight, {right, kButtonRow});
    addPropCount(propButtons_[kind]);
}

void DororAvuruzScene::updateItemRemainder() {
    // The counts belong to the main layer and are shared with it, so they are read afresh here
    // rather than stored.
    for (const auto& [kind, button] : propButtons_) showPropCount(button, g_mainLayer->getPropNum(kind));
}

void DororAvuruzScene::updateStageLabel() {
    stageLabel_->setString(localized("levelNum", stage_));
}

void DororAvuruzScene::MenuCallback(Button button) {
    // Comes before the check for rest, so even a press that is then ignored can end the tutorial.
    endTutorialAtLastStep();
    if (!ready_ || !isAtRest()) return;
    const auto trackProp = [this](std::string_view prop) {
        MainLayer::trackEvent(fmt::format("{}关点击解谜{}道具", stage_, prop));
    };
    switch (button) {
        case Button::Hammer: trackProp("锤子"); return beginHammer();
        case Button::Brush: trackProp("画笔"); return beginColor();
        case Button::Undo: trackProp("撤销"); return beginUndo();
        default:
            // The three props above may be pressed with a tool in hand, since their handlers put
            // it down themselves. These buttons are ignored until then.
            if (!tool_) openFromButton(button);
    }
}

/// The buttons that wait for the hammer or the brush to be put down.
void DororAvuruzScene::openFromButton(Button button) {
    switch (button) {
        case Button::Option:
            MainLayer::trackEvent("点击解谜暂停界面");
            MainLayer::hideVesko();
            return addChild(PStarOptionLayer::create(this), kPopupZ);
        case Button::Shop:
            MainLayer::trackEvent("点击星星解谜右上角商城");
            showBanner(false);
            return MainLayer::onShop();
        case Button::Help:
            MainLayer::trackEvent("点击星星解谜帮助人数");
            MainLayer::hideVesko();
            return addChild(puzzleHelpLayer::create(this), kPopupZ);
        default: return restartStage(true);
    }
}

void DororAvuruzScene::setPlaySkin(bool shown) {
    // Showing twice keeps the decoration that is there, and hiding without one does nothing.
    if (!shown && decoration_) decoration_->removeFromParent();
    if (!shown || decoration_) return;
    decoration_ = decorationOf(activeSkin());
    if (!decoration_) return;
    decoration_->setScale(Block::s_scale);
    fadeInAfter(decoration_, 2);
    addChild(decoration_, kDecorationZ);
}

void DororAvuruzScene::onUIEnter() {
    // Starts 50 above its place and slides down, also when the bar was already visible before a
    // restart.
    hud_->setPosition({0, 50});
    hud_->setVisible(true);
    hud_->runAction(act::moveTo(0.3f, {0, 0}));

    const float middle = windowCenter().y;
    // The goal label is kept and reused by later intros, while the two texts below are made anew
    // and remove themselves. With the middle at 240 the goal passes at 170, the level number at
    // 205 and the last text at 240.
    goalLabel_->runAction(act::sequence(act::delay(0.8f), flyPast(middle - 70, 0.2f)));
    for (const auto& [key, y] : {std::pair{"levelNum", middle - 35}, std::pair{"puzzlestars", middle}}) {
        addOffstageLabel(this, localized(key, stage_))
            ->runAction(act::sequence(flyPast(y, 0.3f), act::removeSelf()));
    }
}
