// The colour brush: a panel over the chosen star offers the four other colours.

#include "app/CappedSum.h"
#include "app/ui/Builders.h"
#include "app/widgets/ColorPanel.h"
#include "classic/board/Block.h"
#include "classic/board/BoardTags.h"
#include "classic/hub/MainLayer.h"
#include "classic/props/ArmedButton.h"
#include "rewards/missions/AchievementManager.h"

namespace {

/// A colour's button is tagged with the colour.
std::vector<ColorChoice> colorsOtherThan(BlockColor present) {
    // The tag is the colour's number, which `OnColorPanelClicked` turns back into a colour. For a
    // star of colour 2 the choices carry the tags 0, 1, 3 and 4.
    std::vector<ColorChoice> choices;
    for (int tag = 0; tag < kBlockColorCount; ++tag) {
        if (BlockColor{tag} != present) choices.push_back({blockFrameName(BlockColor{tag}), tag});
    }
    return choices;
}

// A null node counts as not covered, so a note that is not on screen needs no test by the caller.
bool covers(const Node* panel, const Node* node) {
    return node && panel->worldBox().intersects(node->worldBox());
}

}  // namespace

void MainLayer::OnColorClicked() {
    if (!takesPropPress()) return;
    // Read before `endArmedProp`, which is there to disarm. A second press on the brush therefore
    // just puts it away.
    const bool wasArmed = brushMode;
    endArmedProp();
    if (!wasArmed) beginBrush();
}

// Arms the brush with its panel already open over a suggested star. Both checks come before any
// change, so without a suggestion or the means to pay nothing is armed.
void MainLayer::beginBrush() {
    Block* suggestion = blockAt(brushSuggestion(boardColors()));
    if (!suggestion || !canAffordProp(kPropBrush, GetSelectColorPrice())) return;
    StopAI();
    brushMode = true;
    showArmed(brushButton, true);
    trackEvent("点击画笔道具");
    showItemNote(localized("clickChangeStars"));
    handleSelectColor(suggestion);
    // Reached when the player could pay but has no brush in stock.
    if (!checkPropEnough(kPropBrush, 1)) buyProp(kPropBrush, GetSelectColorPrice());
}

void MainLayer::handleSelectColor(Block* star) {
    // Choosing another star moves the panel there. This has to come before `brushTarget` is set,
    // because it clears that pointer.
    closeBrushPanel();
    brushTarget = star;
    star->pulse();
    Sprite* panel = makeColorPanel(star->getPosition(), colorsOtherThan(star->color),
                                   {this, &MainLayer::OnColorPanelClicked});
    addChild(panel, board_z::kBrushPanel);
    brushPanel = panel;
    // The brush's own button pulses; the hammer's keeps still on the same row.
    keepColorPanelUnder(panel, hammerButton->worldBox().minY());
    // Over a star of the upper rows the panel reaches up over the note.
    if (covers(panel, getChildByTag(board_tag::kItemNote))) hideItemNote();
}

// Works with no panel or target, and clears both pointers, so it can be called twice in a row.
void MainLayer::closeBrushPanel() {
    if (brushPanel) brushPanel->removeFromParent();
    if (brushTarget) brushTarget->calmDown();
    brushPanel = nullptr;
    brushTarget = nullptr;
}

void MainLayer::OnColorPanelClicked(MenuItem* item) {
    if (inputLocked) return;
    // Kept in a local because `EndColorClicked` clears `brushTarget`.
    Block* star = brushTarget;
    EndColorClicked();
    // The panel's back button ends here: the brush is disarmed, the star keeps its colour and
    // `payForProp` is not reached.
    if (item->getTag() == kColorPanelBackTag) return;

    removeBlock(star);
    createBlockAtRow(star->row, star->col, BlockColor{item->getTag()});
    playSound(Sound::Select);
    resetSelectCount();
    isBoardBusy = true;
    payForProp(kPropBrush, GetSelectColorPrice());
    countUp(brushUseCount);
    SaveSelectColorCount();
    AchievementManager::AddEvent(AchievementType::PropsUsed, 1, mission_sub::kBrush);
    trackEvent("成功使用画笔道具");
}

// Shared by a chosen colour and the back button, so the event tracked here is sent for both.
// `BeginAI` is the counterpart of the `StopAI` in `beginBrush`.
void MainLayer::EndColorClicked() {
    trackEvent("点击画笔道具返回键");
    brushMode = false;
    showArmed(brushButton, false);
    closeBrushPanel();
    hideItemNote();
    BeginAI();
}
