// How pieces get into the tray.

#include "starunion/model/JsonFile.h"
#include "starunion/model/StarUnionAudioPlayer.h"
#include "starunion/play/StarUnionPlayUI.h"
#include "starunion/rules/PieceShapes.h"

namespace {

constexpr int kLastSlot = StarUnionManager::kSlotCount - 1;
/// A new game's third piece is always the lying line of five.
constexpr int kOpeningPieceId = 1;
// Eleven draws are tested for a fit and the twelfth is taken untested, so the search ends even
// when no piece fits.
constexpr int kMostDraws = 12;
constexpr float kSlideSeconds = 0.3F;
constexpr float kSlideDistance = 500;

// lrand48 gives no negative numbers, so the remainder is a valid id from 0 to kPieceShapeCount -
// 1.
std::unique_ptr<Pattern> drawPiece() {
    return StarUnionPattern::getPatternCountById(static_cast<int>(lrand48() % kPieceShapeCount));
}

/// The last draw is kept whether it fits or not.
std::unique_ptr<Pattern> drawFittingPiece() {
    for (int draw = 1; draw < kMostDraws; ++draw) {
        std::unique_ptr<Pattern> piece = drawPiece();
        if (starUnion().isUsePattern(*piece)) return piece;
    }
    return drawPiece();
}

}  // namespace

// Needs the slot nodes from addTray. On a resumed game a slot saved as kEmptySlotId stays empty.
void StarUnionPlayUI::setCurrentPattern(bool resumed) {
    starUnion().clearCurrentPattern();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!resumed) {
            putInSlot(slot, slot == kLastSlot ? StarUnionPattern::getPatternCountById(kOpeningPieceId)
                                              : drawPiece());
        } else if (const int id = unionSave().alternativeIds[slot]; id != kEmptySlotId) {
            putInSlot(slot, StarUnionPattern::getPatternCountById(id));
        }
    }
    // The game was saved in the middle of a deal.
    if (starUnion().isTrayEmpty()) refreshPattern();
}

void StarUnionPlayUI::putInSlot(int slot, std::unique_ptr<Pattern> piece) {
    slotNode[slot]->removeAllChildren();
    // The node is attached first, because the move below gives the piece away to the model.
    slotNode[slot]->addChild(piece->node);
    starUnion().setCurrentPattern(slot, std::move(piece));
}

void StarUnionPlayUI::clearUsedPattern(int slot) {
    slotNode[slot]->removeAllChildren();
    // The drag has left the node over the board. It must be home before refreshPattern, whose
    // slide is relative to where the node stands.
    slotNode[slot]->setPosition(slotHome[slot]);
    starUnion().clearCurrentPatternById(slot);
    if (starUnion().isTrayEmpty()) refreshPattern();
}

// First half of a deal: the slots slide out to the left, then each one calls refreshAction.
// isRefreshing holds off the lifting of pieces meanwhile.
void StarUnionPlayUI::refreshPattern() {
    starUnion().isRefreshing = true;
    starUnion().clearCurrentPattern();
    playUnionEffect("su_brick_refresh");
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A slide still running would add its distance to the new one, or deal its slot a second
        // time.
        slotNode[slot]->stopAllActions();
        slotNode[slot]->runAction(act::sequence(act::moveBy(kSlideSeconds, {-kSlideDistance, 0}),
                                                act::call([this, slot] { refreshAction(slot); })));
    }
}

void StarUnionPlayUI::refreshAction(int slot) {
    putInSlot(slot, slot == kLastSlot ? drawPiece() : drawFittingPiece());
    // The slots start beyond the right edge, spread by their index: at a window width of 320 they
    // start at 500, 596 and 692.
    slotNode[slot]->setPositionX(kSlideDistance + 0.3F * slot * winSize().width);
    const Action arrive = act::moveTo(kSlideSeconds, slotHome[slot]);
    if (slot != kLastSlot) return slotNode[slot]->runAction(arrive);
    // The last slot alone reports the end of the deal, so the flag is cleared and the moves are
    // tested once per deal.
    slotNode[slot]->runAction(act::sequence(arrive, act::call(this, &StarUnionPlayUI::setIsRefreshing)));
    checkForMoves();
}
