// Lifting, dragging and dropping the pieces and the two props that are aimed.

#include "starunion/model/StarUnionAudioPlayer.h"
#include "starunion/play/StarUnionPlayUI.h"

namespace {

/// How far above the finger things float. A piece is tested a little below where it is drawn.
const Vec2 kCursorOffset{0, 35};
constexpr float kDropClearance = 15;
constexpr float kDragClearance = 20;

constexpr float kLiftedScale = 0.8F;
constexpr float kHotAreaBottom = 50;
/// Of the visible width, on either side of a slot.
constexpr float kHotAreaReach = 0.15F;
constexpr float kFlyBackSeconds = 0.1F;
constexpr float kRejectionSeconds = 0.21F;

// The anchor is the piece's centre. For a piece 60 high it lies 30 + 20 = 50 above the finger
// while dragging, and 30 + 15 = 45 above it when the drop is tested.
Vec2 anchorAbove(Vec2 finger, const Pattern& piece, float clearance) {
    return finger + Vec2{0, piece.size.height / 2 + clearance};
}

// The board cell on which the piece's own cell {0, 0} would fall. A star at row 1, column 0 over
// the cell at row 5, column 3 gives {4, 3}, and the other stars of an unbent piece give the same.
GridCell anchorOf(const StarUnionBlock* star, const StarUnionBlock* cell) {
    return {cell->row - star->row, cell->col - star->col};
}

}  // namespace

// Returning true claims the touch, so that onTouchMoved and onTouchEnded follow; after false they
// don't come for this finger.
bool StarUnionPlayUI::onTouchBegan(const Touch& touch) {
    // isFillArmed has its own test because armFill leaves isBusy alone.
    if (isBusy || isFillArmed || starUnion().isTouchLocked || isPanelVisible()) return false;
    // The fill comes before the test for a tutorial, since one of them teaches it.
    if (fillIcon->boundingBox().contains(touch.location)) {
        armFill();
    } else if (starUnion().isGuiding) {
        return false;
    } else if (flashBtn->isVisible() && flashBtn->boundingBox().contains(touch.location)) {
        isBusy = isFlashArmed = true;
        flashAim->setVisible(true);
    } else {
        // A deal in progress blocks the lifting of pieces, but not the two aimed props above.
        return !starUnion().isRefreshing && liftPieceAt(touch.location);
    }
    // Puts the cursor over the finger at once; otherwise it would show at its last place until the
    // finger moves.
    onTouchMoved(touch);
    return true;
}

void StarUnionPlayUI::onTouchMoved(const Touch& touch) {
    if (isFlashArmed) {
        flashAim->setPosition(touch.location + kCursorOffset);
    } else if (isFillArmed) {
        fillCursor->setPosition(touch.location + kCursorOffset);
    } else if (selectedSlot != kNoSlot) {
        slotNode[selectedSlot]->setPosition(anchorAbove(touch.location, liftedPiece(), kDragClearance));
    }
}

// Each flag is cleared as it is read, so an aim is used once. If starUnionResume has already
// dropped everything, no branch matches and the touch ends without effect.
void StarUnionPlayUI::onTouchEnded(const Touch& touch) {
    if (std::exchange(isFlashArmed, false)) {
        isBusy = false;
        strikeFlash();
    } else if (std::exchange(isFillArmed, false)) {
        fillCursor->setVisible(false);
        onTianchongPattern();
    } else if (selectedSlot != kNoSlot) {
        const std::vector<StarUnionBlock*> cells = landingCells(touch.location);
        cells.empty() ? rejectPiece() : landPiece(cells);
    }
}

// At a visible width of 320 the reach is 48 to either side, half the spacing of the slots, so
// neighbouring areas meet. The lower edge of refreshButton is the upper limit, which keeps the
// prop row out.
bool StarUnionPlayUI::checkPointInHotArea(const Node* slot, Vec2 point) const {
    const float top = refreshButton->getPositionY() - refreshButton->height() / 2;
    return std::abs(point.x - slot->getPositionX()) <= kHotAreaReach * visibleSize().width &&
           point.y >= kHotAreaBottom && point.y <= top;
}

bool StarUnionPlayUI::liftPieceAt(Vec2 point) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Pattern* piece = starUnion().getCurrentPatternByIndex(slot);
        // An empty slot is passed over. On an edge shared by two areas the lower slot wins, being
        // tried first.
        if (!piece || !checkPointInHotArea(slotNode[slot], point)) continue;
        // From here onTouchBegan turns a second finger away.
        isBusy = isLifted = true;
        selectedSlot = slot;
        // A move still running would pull the node away from the finger.
        slotNode[slot]->stopAllActions();
        slotNode[slot]->setZOrder(kTrayZ);
        slotNode[slot]->setPosition(anchorAbove(point, *piece, kDropClearance));
        for (StarUnionBlock* star : piece->blockList) {
            star->setScale(kLiftedScale);
            // landingCells adds the same CheckPoint to its anchor, so the stars are spread here
            // just as they will be tested.
            star->setPosition(star->CheckPoint);
            star->runAction(act::sequence(act::delay(0.01F), act::jumpBy(0.03F, {0, 0}, 10, 20)));
        }
        return true;
    }
    return false;
}

// Gives one free cell per star, in the order of blockList, or an empty list as soon as one star
// misses the board, meets an occupied cell or falls out of line. It changes nothing, so the caller
// decides what a failure means.
std::vector<StarUnionBlock*> StarUnionPlayUI::landingCells(Vec2 finger) const {
    const Pattern& piece = liftedPiece();
    const Vec2 anchor = anchorAbove(finger, piece, kDropClearance);
    std::vector<StarUnionBlock*> cells;
    for (const StarUnionBlock* star : piece.blockList) {
        StarUnionBlock* cell = starUnion().findBlockAt(anchor + star->CheckPoint);
        if (!cell || cell->isOccupied) return {};
        // Added before the comparison, so that cells.front() exists when the first star is
        // compared with itself.
        cells.push_back(cell);
        // Where the boxes of two cells overlap, the stars could fall to different sides and bend the piece.
        if (anchorOf(star, cell) != anchorOf(piece.blockList.front(), cells.front())) return {};
    }
    return cells;
}

// Expects the full list from landingCells. Colour and count are read from the lifted piece, so
// both must be used before clearUsedPattern gives the piece up.
void StarUnionPlayUI::landPiece(const std::vector<StarUnionBlock*>& cells) {
    StarUnionManager& game = starUnion();
    const int scoreBefore = game.curScore;
    ++game.placeCount;
    playUnionSelect();
    for (StarUnionBlock* cell : cells) {
        cell->setBlockColor(liftedPiece().color);
        cell->isOccupied = true;
    }
    game.addScore(liftedPiece().count);
    // selectedSlot is reset before the call runs, so nothing is held any more when an emptied tray
    // starts the next deal.
    clearUsedPattern(std::exchange(selectedSlot, kNoSlot));
    setIsPointActioning();
    game.isBlocksHasRemove(cells);
    runCurAddAction(scoreBefore);
    // A tutorial begins only while a move is left; otherwise the game over timer is already
    // running.
    if (checkForMoves()) beginDueGuide();
}

void StarUnionPlayUI::rejectPiece() {
    playUnionEffect("su_failure");
    shrinkLiftedPiece();
    // The slot's index is needed up to this line, so selectedSlot is reset only afterwards. The
    // flight takes 0.1 s and the timer below fires at 0.21 s, after the piece is home.
    slotNode[selectedSlot]->runAction(act::moveTo(kFlyBackSeconds, slotHome[selectedSlot]));
    selectedSlot = kNoSlot;
    scheduleOnce(&StarUnionPlayUI::setIsPointActioning, kRejectionSeconds);
}

// Must run while selectedSlot still names the held piece's slot.
void StarUnionPlayUI::shrinkLiftedPiece() {
    for (StarUnionBlock* star : liftedPiece().blockList) {
        star->stopAllActions();
        star->setScale(StarUnionPattern::kTrayScale);
        comeBackFunc(star);
    }
}

void StarUnionPlayUI::UnionResume() {
    if (auto* screen = director().runningLayer<StarUnionPlayUI>()) screen->starUnionResume();
}

// Drops whatever the finger holds without playing it: the piece goes home in one step and both
// aims are disarmed. It may also be called with nothing held, as controlUI does before it shows a
// panel.
void StarUnionPlayUI::starUnionResume() {
    if (selectedSlot != kNoSlot) {
        shrinkLiftedPiece();
        slotNode[selectedSlot]->setPosition(slotHome[selectedSlot]);
        selectedSlot = kNoSlot;
    }
    isFillArmed = isFlashArmed = false;
    fillCursor->setVisible(false);
    flashAim->setVisible(false);
    // A timer left by rejectPiece would fire later, perhaps during the next drag, so it is
    // cancelled and its work done now.
    unschedule(&StarUnionPlayUI::setIsPointActioning);
    setIsPointActioning();
}
