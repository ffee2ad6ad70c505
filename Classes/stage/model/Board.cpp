/*
 * Keeps the grid of star pointers and the star nodes on the layer in step. Stars enter through
 * createBlockAtRow, change cells in moveBlocks and leave through removeBlock. The rules work on
 * plain layouts, which layout builds from the grid, and their answers come back as moves or cells.
 * Row 0 is the bottom row.
 */
#include "app/ScreenFit.h"
#include "classic/board/Block.h"
#include "stage/model/GameManager.h"
#include "stage/play/EndlessLayer.h"

namespace {

constexpr float kBoardBottom = 56;
constexpr float kDropHeight = 400;

/// The guide points at a purple pair, so nothing else may be dealt in that colour.
constexpr int kGuideColours = 4;

}  // namespace

Vec2 GameManager::originEBlockPositionAtRow(int row, int col) {
    // Gives the centre of the cell: row 0, column 2 lies 2.5 sides from the left and half a side
    // above the board's bottom.
    return fromBottom((col + 0.5F) * Block::kSide, kBoardBottom + (row + 0.5F) * Block::kSide);
}

STAGE_INFO GameManager::dealingRules() const {
    STAGE_INFO info = stageInfo();
    if (layer_->isGuidingFirstStage()) info.colours = kGuideColours;
    return info;
}

void GameManager::createBlocks() {
    stage::Board stars = stage::dealBoard(dealingRules(), roll);
    if (layer_->isGuidingFirstStage()) {
        // Laid over the dealt stars, so the pair is there whatever was dealt.
        for (GridCell cell : EndlessLayer::kGuidePair) stars[cell] = stage::Star{BlockColor::Purple};
    }
    dropIn(stars);
}

void GameManager::dropIn(const stage::Board& layout, float rowSpacing) {
    removeAllBlocks();
    for (GridCell cell : stage::kAllCells) {
        if (!layout[cell]) continue;
        // Higher rows start further above their cells: with a spacing of 32 the top row starts 368
        // above home and the next one 336. The lower rows therefore land first.
        const float height = kDropHeight - (kStageBoardSide - cell.row) * rowSpacing;
        createBlockAtRow(cell, *layout[cell], height, startFallDelay_);
    }
    boardChanged = true;
}

void GameManager::createBlockAtRow(GridCell cell, stage::Star star, float height, float wait) {
    EBlock* block = EBlock::createWithFile(blockFrameName(star.color));
    block->cell = cell;
    block->color = star.color;
    if (star.stone) block->turnToStone();
    const Vec2 home = originEBlockPositionAtRow(cell.row, cell.col);
    layer_->boardNode()->add(block, home + Vec2{0, height});
    block->startMoving(home, wait, true);
    board_[cell] = block;
}

void GameManager::removeBlock(EBlock& star) {
    // The cell is emptied first, because the star may be gone once it has left its parent.
    board_[star.cell] = nullptr;
    star.removeFromParent();
}

void GameManager::removeAllBlocks() {
    // allStars returns a copy, so emptying cells does not disturb the loop.
    for (EBlock* star : allStars()) removeBlock(*star);
}

void GameManager::moveBlocks(const stage::Moves& moves, float wait, bool bounce) {
    for (const auto& [from, to] : moves) {
        // The moves run in the given order, so a target must already be empty when its turn comes,
        // or the star there would drop out of the grid. Each source must hold a star.
        EBlock* star = board_[to] = std::exchange(board_[from], nullptr);
        star->cell = to;
        star->startMoving(originEBlockPositionAtRow(to.row, to.col), wait, bounce);
        boardChanged = true;
    }
}

stage::Board GameManager::layout() const {
    stage::Board stars;
    for (const EBlock* star : board_) {
        if (star) stars[star->cell] = stage::Star{star->color, star->isStone()};
    }
    return stars;
}

GameManager::Stars GameManager::allStars() const {
    Stars stars(board_.begin(), board_.end());
    std::erase(stars, nullptr);
    return stars;
}

// The cells must be occupied, since an empty one would put a null into the list that callers
// dereference.
GameManager::Stars GameManager::starsAt(const stage::Cells& cells) const {
    Stars stars;
    for (GridCell cell : cells) stars.push_back(board_[cell]);
    return stars;
}

EBlock* GameManager::findBlockAt(Vec2 point) const {
    const Vec2 cell = (point - fromBottom(0, kBoardBottom)) / Block::kSide;
    // Checked before the cast, which rounds towards zero: -0.3 would otherwise become column 0.
    if (cell.x < 0 || cell.y < 0 || cell.x >= kStageBoardSide || cell.y >= kStageBoardSide) return nullptr;
    return board_[{static_cast<int>(cell.y), static_cast<int>(cell.x)}];
}

bool GameManager::isBlocksNormal() const {
    // Empty cells count as settled, so an empty board is normal too.
    return std::ranges::all_of(board_, [](const EBlock* star) { return !star || star->isAtRest(); });
}
