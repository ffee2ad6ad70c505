// The colour brush: a panel over the chosen star offers the four other colours.

#include "app/ui/Builders.h"
#include "classic/board/Block.h"
#include "classic/board/BoardTags.h"
#include "classic/hub/MainLayer.h"
#include "classic/props/ArmedButton.h"

namespace {

/// A colour's button is tagged with the colour; the back button follows them.
constexpr int kBackTag = kBlockColorCount;
/// The panel's middle keeps this far from the edges of the board.
constexpr float kPanelMargin = 107;

Menu* makeColorMenu(BlockColor present, const PressHandler& onPress) {
    Menu* menu = Menu::create();
    for (int tag = 0; tag < kBlockColorCount; ++tag) {
        const BlockColor color{tag};
        if (color == present) continue;
        menu->addChild(MenuItem::create(Sprite::createWithFrame(blockFrameName(color)), onPress), 0, tag);
    }
    menu->addChild(makeButton("color_back.png", onPress), 0, kBackTag);
    menu->alignItemsHorizontally(8);
    return menu;
}

Sprite* makeColorPanel(const Block& star, const PressHandler& onPress) {
    Sprite* panel = makeSprite("color_bg.png");
    const Vec2 target = star.getPosition();
    const float x = std::clamp(target.x, FitX(kPanelMargin), FitX(kLayoutWidth - kPanelMargin));
    panel->setPosition({x, target.y + panel->height()});
    panel->add(anchored(makeSprite("color_arrow.png"), anchor::kTop), {panel->width() / 2 + target.x - x, 2});
    panel->add(makeColorMenu(star.color, onPress), panel->middle());
    return panel;
}

}  // namespace

void MainLayer::OnColorClicked() {
    if (!takesPropPress()) return;
    const bool wasArmed = brushMode;
    endArmedProp();
    if (!wasArmed) beginBrush();
}

void MainLayer::beginBrush() {
    Block* suggestion = blockAt(brushSuggestion(boardColors()));
    if (!suggestion || !canAffordProp(kPropBrush, GetSelectColorPrice())) return;
    StopAI();
    brushMode = true;
    showArmed(brushButton, true);
    trackEvent("点击画笔道具");
    showItemNote(localized("clickChangeStars"));
    handleSelectColor(suggestion);
    if (!checkPropEnough(kPropBrush, 1)) buyProp(kPropBrush, GetSelectColorPrice());
}

void MainLayer::handleSelectColor(Block* star) {
    closeBrushPanel();
    brushTarget = star;
    star->pulse();
    brushPanel = makeColorPanel(*star, {this, &MainLayer::OnColorPanelClicked});
    addChild(brushPanel, board_z::kBrushPanel);
}

void MainLayer::closeBrushPanel() {
    if (brushPanel) brushPanel->removeFromParent();
    if (brushTarget) brushTarget->calmDown();
    brushPanel = nullptr;
    brushTarget = nullptr;
}

void MainLayer::OnColorPanelClicked(MenuItem* item) {
    if (inputLocked) return;
    Block* star = brushTarget;
    EndColorClicked();
    if (item->getTag() == kBackTag) return;

    removeBlock(star);
    createBlockAtRow(star->row, star->col, BlockColor{item->getTag()});
    playSound(Sound::Select);
    resetSelectCount();
    isBoardBusy = true;
    payForProp(kPropBrush, GetSelectColorPrice());
    ++brushUseCount;
    SaveSelectColorCount();
    trackEvent("成功使用画笔道具");
}

void MainLayer::EndColorClicked() {
    trackEvent("点击画笔道具返回键");
    brushMode = false;
    showArmed(brushButton, false);
    closeBrushPanel();
    hideItemNote();
    BeginAI();
}
