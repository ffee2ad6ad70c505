// From a touch on the hub to a selected or popping group.

#include "app/effects/MovingLabel.h"
#include "app/ui/Builders.h"
#include "classic/board/Block.h"
#include "classic/board/BoardLayout.h"
#include "classic/board/BoardTags.h"
#include "classic/board/Scoring.h"
#include "classic/hub/FlyVideo.h"
#include "classic/hub/MainLayer.h"

// Claims the touch on every path, even when nothing is hit. A touch that is taken by the guide,
// locked out or made on the result screen does not restart the hint's wait.
bool MainLayer::onTouchBegan(const Touch& touch) {
    if (passPressToGuide() || inputLocked || getCurStateId() == StateId::Result) return true;
    BeginAI();
    const Vec2 point = convertToNodeSpace(touch.location);
    // The brush panel lies over the hub, so a press on it must not reach a star underneath.
    if (brushPanel && brushPanel->boundingBox().contains(point)) return true;
    if (flyVideo) flyVideo->touchBegin(point);

    // Takes away the selected look but leaves groupMark alone, which tapStar() still needs to
    // recognise a second tap.
    deselectAll();
    Block* star = findBlockAt(point);
    if (!star) {
        dropSelection();
        return true;
    }
    hideItemPrice();
    if (hammerMode) {
        handleHammer(star);
    } else if (brushMode) {
        handleSelectColor(star);
    } else {
        tapStar(star, point);
    }
    return true;
}

/// A dragging finger only aims the hammer; it takes a new touch to strike.
void MainLayer::onTouchMoved(const Touch& touch) {
    if (!hammerMode || inputLocked) return;
    Block* star = findBlockAt(convertToNodeSpace(touch.location));
    // The finger sends many moves over one star; only a change of star aims the hammer anew.
    if (!star || star == hammerTarget) return;
    deselectAll();
    handleHammer(star);
}

void MainLayer::tapStar(Block* star, Vec2 point) {
    const auto group = blocksAt(groupAt(idleColors(), star->cell()));
    // Has to be read before dropSelection() clears the marks, or a second tap could never confirm.
    // In two-tap mode a star outside the marked group has mark 0, so tapping it starts a new
    // selection.
    const bool confirmed = isOneTapMode || star->groupMark > 0;
    dropSelection();
    // Comes after dropSelection(), so tapping a star without a large enough group still cancels
    // the earlier selection.
    if (std::ssize(group) < kSmallestGroup) return;

    for (Block* member : group) {
        member->groupMark = 1;
        member->onSelect();
    }
    playSound(Sound::Select);
    showGroupPreview(group.size());
    if (confirmed) popGroup(group, point);
}

void MainLayer::showGroupPreview(int size) {
    clearMessageLine();
    // Five stars are announced with getScore(5) = 125 points; a challenge shows a blank instead.
    const std::string text = inEventSubMode() ? " " : localized("EventheConsumer", size, getScore(size));
    auto* label = scaled(MovingLabel::labelWithString(text, kMessageLine, centerUpHeight), 0.1);
    label->runAction(act::sequence(act::scaleTo(0.15, 0.3), act::delay(2), act::fadeOut(1)));
    addChild(label, board_z::kMessage, board_tag::kGroupPreview);
}

void MainLayer::dropSelection() {
    resetSelectCount();
    removeChildByTag(board_tag::kGroupPreview);
}

// Changes the look only. The marks that make up a selection are cleared by resetSelectCount().
void MainLayer::deselectAll() {
    for (Block* star : stars()) star->onDeselect();
}

void MainLayer::resetSelectCount() {
    for (Block* star : stars()) star->groupMark = 0;
}
