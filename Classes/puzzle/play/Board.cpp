/*
 * Keeps the grid of pointers in `board_` in step with the sprites under `blocks_`, and settles it
 * after a change. A stage starts with hidden blocks, which pop in at random moments once the intro
 * is over. While `popping_` is set and no rocket flies, `update` calls `checkPStars` frame by
 * frame until both halves of settling are through. The rules work on a `PStageData` snapshot, and
 * the slides they return are then carried out on the sprites.
 */
#include "app/effects/ParticleBlockExplosion.h"
#include "app/ui/Builders.h"
#include "puzzle/play/DororAvuruzScene.h"

namespace {

constexpr int kSparksPerBurst = 15;
constexpr float kDockTop = 53;
constexpr float kUnbornScale = 0.05f;
constexpr int kLongestPopInMilliseconds = 600;

}  // namespace

void DororAvuruzScene::addBoard() {
    frames::addSheet("plist/blocks.plist");
    blocks_ = add(BatchNode::create("plist/blocks.png"), {0, 0}, kBlocksZ);
    rockets_ = add(Node::create(), {0, 0}, kToolZ);
    for (ParticleBlockExplosion*& burst : bursts_) {
        burst = ParticleBlockExplosion::create(kSparksPerBurst);
        // A burst that could not be made stays null in its slot, and `createPStarParticlesAt`
        // skips it.
        if (!burst) continue;
        burst->setScale(_scaleSize);
        burst->stopSystem();
        addChild(burst, kBurstsZ);
    }
    addDock();
}

/// The ledge that the blocks stand on.
void DororAvuruzScene::addDock() {
    const auto addPiece = [this](std::string_view picture, Vec2 anchor, float x) {
        return add(anchored(makeSprite(picture), anchor), fromBottom(x, kDockTop));
    };
    for (int col = 0; col < kPuzzleSide; ++col) {
        addPiece("crazy/bottom_dock.png", anchor::kTopLeft, col * PStar::kCellSize);
    }
    addPiece("crazy/bottom_dock_l.png", anchor::kTopRight, 0);
    addPiece("crazy/bottom_dock_l.png", anchor::kTopLeft, kLayoutWidth)->setFlipX(true);
}

/// The blocks stay hidden until the intro has ended. Nothing of the board before is left to settle or land.
void DororAvuruzScene::createStagePStars() {
    blocks_->removeAllChildren();
    rockets_->removeAllChildren();
    rocketsInFlight_ = 0;
    for (const GridCell cell : kPuzzleCells) putHiddenPStar(stageData_[cell], cell);
    result_ = PGameResult::Open;
    popping_ = blocksDropped_ = false;
    history_.clear();
    showWhetherUndoable();
}

void DororAvuruzScene::delayCreateStagePStars() {
    // Gives a wait of 0 to 0.599 seconds in whole milliseconds: a draw of 1234 leaves 34, so 0.034
    // seconds.
    for (PStar* star : stars()) star->popIn(lrand48() % kLongestPopInMilliseconds / 1000.0f);
    ready_ = true;
    if (firstPlay_) beginTutorial();
}

/// Gives the cell a new block, or none for `Empty`. What stood there is the caller's to remove.
PStar* DororAvuruzScene::putPStar(PStarType type, GridCell cell) {
    // The cell is written before the null check, so that `Empty` also clears it.
    PStar* const star = board_[cell] = PStar::create(type);
    if (!star) return nullptr;
    star->setScale(_scaleSize);
    star->setPos(cell.col, cell.row, true);
    blocks_->addChild(star);
    return star;
}

PStar* DororAvuruzScene::putHiddenPStar(PStarType type, GridCell cell) {
    PStar* const star = putPStar(type, cell);
    return star ? hidden(scaled(star, kUnbornScale)) : nullptr;
}

void DororAvuruzScene::DestroyPstar(PStar* star) {
    // After an undo or a repaint the cell may already hold the successor, which must not be wiped
    // out by the old block.
    if (board_[star->cell()] == star) board_[star->cell()] = nullptr;
}

/// In board order.
std::vector<PStar*> DororAvuruzScene::stars() const {
    std::vector<PStar*> found(board_.begin(), board_.end());
    std::erase(found, nullptr);
    return found;
}

PStageData DororAvuruzScene::getSnap() const {
    PStageData snapshot;
    for (const PStar* star : stars()) snapshot[star->cell()] = star->type();
    return snapshot;
}

PStar* DororAvuruzScene::findPStarAt(Vec2 point) const {
    const Vec2 corner = fromBottom(PStar::kCellSize * PStar::_offsetX, PStar::kBoardBottom);
    // Counts in cells from the board's corner. At scale 1 a point 70 to the right and 40 up gives
    // 2.19 and 1.25, hence column 2 and row 1; the grid takes the row first.
    const Vec2 cells = (point - corner) / (PStar::kCellSize * _scaleSize);
    const bool inside = cells.x >= 0 && cells.x < kPuzzleSide && cells.y > 0 && cells.y < kPuzzleSide;
    return inside ? board_[{static_cast<int>(cells.y), static_cast<int>(cells.x)}] : nullptr;
}

bool DororAvuruzScene::isAllStarsNormal() const {
    return std::ranges::all_of(board_,
                               [](PStar* star) { return !star || star->state() == PStar::State::Idle; });
}

void DororAvuruzScene::unselectAllPStars() {
    for (PStar* star : stars()) star->select(false);
}

void DororAvuruzScene::createPStarParticlesAt(Vec2 point, PStarType type) {
    if (ParticleBlockExplosion* const burst = bursts_[nextBurst_]) burst->setPositionPS(point, type);
    // The bursts are used in turn, so the sixteenth takes over the emitter of the first.
    nextBurst_ = (nextBurst_ + 1) % bursts_.size();
}

/// Settles the board in two halves, each of which waits for the blocks to be still: they fall, then the
/// columns close and the verdict is given.
void DororAvuruzScene::checkPStars() {
    if (!isAllStarsNormal()) return;
    PStageData board = getSnap();
    const std::vector<BlockSlide> slides = blocksDropped_ ? closeColumns(board) : dropBlocks(board);
    for (const auto& [from, to] : slides) PStarMoveTo(from, to);
    if (!slides.empty()) playSound(Sound::Landing);

    // The flag flips even when nothing had to slide. After the first half `popping_` stays set,
    // which brings `update` back here for the second.
    blocksDropped_ = !blocksDropped_;
    if (blocksDropped_) return;
    popping_ = false;
    giveVerdict();
}

void DororAvuruzScene::PStarMoveTo(GridCell from, GridCell to) {
    // `from` must hold a block, as the result is used unchecked. Its cell is emptied in the same
    // step, so no block is listed twice.
    board_[to] = std::exchange(board_[from], nullptr);
    board_[to]->MoveTo(to);
}

void DororAvuruzScene::resetOffset() {
    int rightmost = 0;
    int emptyCells = 0;
    for (int col = 0; col < kPuzzleSide; ++col) {
        isBlock(stageData_[{0, col}]) ? rightmost = col : ++emptyCells;
    }
    // On a board ten cells wide with columns 0 to 6 filled, this is 9 - 6 - 3 / 2 = 1.5, which
    // leaves one and a half cells free on either side.
    PStar::_offsetX = kPuzzleSide - 1 - rightmost - emptyCells / 2.0f;
}
