/*
 * Handles the hammer, the brush and the undo, and what they cost. A tool is taken up only if a use
 * can be paid for, but `consumeItem` charges when it is actually used, so putting it down unused
 * is free. `tool_`, `target_` and `toolSprite_` describe the tool in hand; `takeUp` and `putDown`
 * open and close that state, and only one tool is held at a time. Hammer and brush push a snapshot
 * to `history_` before they change the board, and the undo goes back to the latest one.
 */
#include "app/PriceLadder.h"
#include "app/ui/Builders.h"
#include "app/widgets/ColorPanel.h"
#include "classic/hub/MainLayer.h"
#include "puzzle/play/DororAvuruzScene.h"

namespace {

constexpr PriceLadder kUndoPrices{8, 10, 15, 15};

constexpr int kHammerFrames = 10;
constexpr float kHammerReach = 8;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kUndoSecondsPerWave = 0.05f;
constexpr int kDimmedOpacity = 128;

}  // namespace

/// False if a use of the tool could not be paid for.
bool DororAvuruzScene::takeUp(PROPTYPE tool) {
    if (!checkEnoughItem(tool)) return false;
    tool_ = tool;
    MainLayer::animationScale(kPulseSeconds, propButtons_[tool], kPulseScale, 1, false);
    unselectAllPStars();
    return true;
}

/// Does nothing unless that tool is in hand.
void DororAvuruzScene::putDown(PROPTYPE tool) {
    if (tool_ != tool) return;
    tool_.reset();
    setTarget(nullptr);
    if (toolSprite_) toolSprite_->removeFromParent();
    toolSprite_ = nullptr;
    // The pulse may be stopped halfway, so the button's scale has to be set back by hand.
    propButtons_[tool]->stopAllActions();
    propButtons_[tool]->setScale(_scaleSize);
}

void DororAvuruzScene::setTarget(PStar* star) {
    // The old target is released before the new one is marked, so choosing the same block again
    // leaves it selected. Null only clears.
    if (target_) target_->select(false);
    target_ = star;
    if (star) star->select(true);
}

void DororAvuruzScene::beginHammer() {
    // A second press on the button puts the hammer down again.
    if (tool_ == kPropHammer) return endHammer();
    endColor();
    if (!takeUp(kPropHammer)) return;
    // Aims at the first block in board order that is no rocket, so that the hammer shows before
    // any tap. With rockets alone the tool stays in hand without a target.
    for (const PStar* star : stars()) {
        if (!isRocket(star->type())) return handleHammer(star->cell());
    }
}

/// The first tap aims and the second strikes.
void DororAvuruzScene::handleHammer(GridCell cell) {
    PStar* const star = board_[cell];
    if (!star || isRocket(star->type())) return;
    if (star == target_) {
        // The snapshot has to be taken while the block still stands, or the undo could not bring
        // it back.
        addHistroy(getSnap());
        hit(star, 0);
        consumeItem(kPropHammer);
        return endHammer();
    }
    setTarget(star);
    if (!toolSprite_) {
        toolSprite_ = add(Sprite::createWithFrame("hammer001.png"), {0, 0}, kToolZ);
        toolSprite_->runAction(act::repeatForever(LoadAnimate("hammer", 1, kHammerFrames)));
    }
    // A block right of the middle is struck from its left side, with the picture flipped; the
    // others are struck from the right.
    const bool fromLeft = star->getPositionX() > FitX(kLayoutWidth / 2);
    toolSprite_->setFlipX(fromLeft);
    toolSprite_->setPosition(star->getPosition() + Vec2(fromLeft ? -kHammerReach : kHammerReach, 0));
}

void DororAvuruzScene::beginColor() {
    if (tool_ == kPropBrush) return endColor();
    endHammer();
    if (!takeUp(kPropBrush)) return;
    for (const PStar* star : stars()) {
        if (isPlain(star->type())) return handleColor(star->cell());
    }
}

void DororAvuruzScene::handleColor(GridCell cell) {
    PStar* const star = board_[cell];
    // A tap on the current target keeps the panel that is already open.
    if (!star || !isPlain(star->type()) || star == target_) return;
    setTarget(star);
    if (toolSprite_) toolSprite_->removeFromParent();
    toolSprite_ = createColorPanel(star);
    addChild(toolSprite_, kHudZ);
    keepColorPanelUnder(toolSprite_, hudBottom());
}

Sprite* DororAvuruzScene::createColorPanel(PStar* star) {
    std::vector<ColorChoice> choices;
    for (int colour = 0; colour < kPuzzleColourCount; ++colour) {
        const auto type = static_cast<PStarType>(colour);
        // The block's own colour is left out. The number goes along with the choice, and
        // `OnColorPanelClicked` turns the button's tag back into a type.
        if (!star->isSameType(type)) choices.push_back({PStar::frameNameOf(type), colour});
    }
    Sprite* const panel =
        makeColorPanel(star->getPosition(), choices, {this, &DororAvuruzScene::OnColorPanelClicked});
    panel->setScale(_scaleSize);
    return panel;
}

float DororAvuruzScene::hudBottom() const {
    // Without a button this value is returned as it is, and so sets no limit.
    float bottom = std::numeric_limits<float>::max();
    for (const Node* button : menu_->getChildren()) bottom = std::min(bottom, button->worldBox().minY());
    return bottom;
}

void DororAvuruzScene::OnColorPanelClicked(MenuItem* button) {
    // Has to be read first, since `endColor` clears the target.
    PStar* const painted = target_;
    endColor();
    if (!painted || button->getTag() == kColorPanelBackTag) return;
    addHistroy(getSnap());
    // The new block takes over the cell at once, while the old sprite is still there to be asked
    // for its place.
    putPStar(static_cast<PStarType>(button->getTag()), painted->cell());
    painted->removeFromParent();
    // Nothing may need to fall, but the new colour can change the verdict, and that comes only at
    // the end of settling.
    popping_ = true;
    playSound(Sound::Select);
    consumeItem(kPropBrush);
}

/// The cells that differ change in a wave from the lower left corner. No verdict follows.
void DororAvuruzScene::beginUndo() {
    endHammer();
    endColor();
    // The history is tested first, so a press with nothing to undo costs nothing.
    if (history_.empty() || !consumeItem(kPropUndo)) return;
    const PStageData now = getSnap();
    const PStageData before = history_.back();
    history_.pop_back();
    showWhetherUndoable();
    unselectAllPStars();

    float longest = 0;
    for (const GridCell cell : kPuzzleCells) {
        if (now[cell] == before[cell]) continue;
        // Two diagonals come back together.
        const int wave = (cell.row + cell.col) / 2;
        // Row 2 and column 3 give 5 / 2 = 2 and so 0.1 seconds, the same as row 2 and column 2.
        const float seconds = static_cast<float>(wave) * kUndoSecondsPerWave;
        // `popOut` does not free the cell. The line below does, as it overwrites the entry with
        // the earlier block or with null.
        if (board_[cell]) board_[cell]->popOut(seconds);
        if (PStar* const star = putHiddenPStar(before[cell], cell)) star->popIn(seconds);
        longest = std::max(longest, seconds);
    }
    // Holds `isAtRest` false until the last block has had its wait: a longest delay of 0.1 ends
    // after 0.6 seconds.
    undoRunning_ = true;
    runAction(later(longest + PStar::kPopInDelay, DelayedStep::EndOfUndo));
}

void DororAvuruzScene::addHistroy(const PStageData& snapshot) {
    history_.push_back(snapshot);
    showWhetherUndoable();
}

void DororAvuruzScene::showWhetherUndoable() {
    propButtons_[kPropUndo]->setOpacity(history_.empty() ? kDimmedOpacity : kOpaque);
}

int DororAvuruzScene::getItemPrice(PROPTYPE kind) {
    const PriceLadder& ladder = kind == kPropHammer  ? kHammerPrices
                                : kind == kPropBrush ? kBrushPrices
                                                     : kUndoPrices;
    // A kind not used before is entered here with a count of 0.
    return priceOf(ladder, useCounts_[kind]);
}

bool DororAvuruzScene::checkEnoughItem(PROPTYPE kind) {
    return g_mainLayer->checkPropEnough(kind, 1) || g_mainLayer->luckyStars >= getItemPrice(kind);
}

/// An owned prop is spent before any lucky stars, and raises the price all the same.
bool DororAvuruzScene::consumeItem(PROPTYPE kind) {
    if (!checkEnoughItem(kind)) return false;
    if (g_mainLayer->removeProp(kind, 1)) {
        updateItemRemainder();
    } else {
        // Read before `addItemCount` below, so that this use is charged at the price that was
        // checked and only the next one may cost more.
        const int price = getItemPrice(kind);
        showItemPrice(price);
        g_mainLayer->luckyStars -= price;
        g_mainLayer->saveData();
        _updateShopsLabel = true;
    }
    addItemCount(kind);
    return true;
}

void DororAvuruzScene::showItemPrice(int price) {
    // A quick second purchase replaces the notice, as two would lie on top of each other.
    removeChildByTag(kPriceNoticeTag);
    Label* const notice = makeOutlinedLabel(localized("useThisItemCostStars", price), 16);
    add(fitted(notice, kLayoutWidth - 10), fromTop(160, 380), kHudZ, kPriceNoticeTag);
    notice->runAction(
        act::sequence(act::delay(2), act::fadeOut(1), later(0, DelayedStep::RemovePriceNotice)));
}
