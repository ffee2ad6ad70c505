// The stars on the classic board: where they stand, and how they get there.

#include "app/ScreenFit.h"
#include "app/storage/Json.h"
#include "classic/board/Block.h"
#include "classic/board/BoardLayout.h"
#include "classic/board/BoardTags.h"
#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "classic/saves/ClassicsData.h"

namespace {

// Names the sheet and the texture cut by it; initBatchNode reloads the first and builds the batch
// that draws the stars from the second.
constexpr const char* kStarSheet = "plist/blocks.plist";
constexpr const char* kStarTexture = "plist/blocks.png";
constexpr int kHammerFrames = 10;

/// How far above its cell a dealt star starts, at the least.
constexpr float kDealHeight = 400;

}  // namespace

Vec2 MainLayer::originBlockPositionAtRow(int row, int col) {
    // The half steps aim at the middle of the cell. Row 2, column 3 gives x = 3.5 * 32 = 112 and y
    // = 2.5 * 32 + 53 = 133, before the fit to the screen.
    return fromBottom((col + 0.5F) * Block::kSide, (row + 0.5F) * Block::kSide + kBoardBottom);
}

void MainLayer::initBatchNode() {
    // The grid is emptied before the batch goes, so that blocks keeps no star of a batch that has
    // left the layer.
    clear();
    if (blockBatch) removeChild(blockBatch);
    // Loading the sheet afresh lets a changed skin take effect.
    frames::removeSheet(kStarSheet);
    frames::addSheet(kStarSheet);
    blockBatch = add(BatchNode::create(kStarTexture), {0, 0}, board_z::kStars);
    hammerAnimation = act::repeatForever(LoadAnimate("hammer", 1, kHammerFrames));
    preloadCheerPictures();
}

Block* MainLayer::createBlock(BlockColor color) {
    Block* star = make<Block>(frames::find(blockFrameName(color)));
    star->color = color;
    return star;
}

Block* MainLayer::createBlockAtRow(int row, int col, BlockColor color) {
    Block* star = blockBatch->add(createBlock(color), originBlockPositionAtRow(row, col));
    setBlockAtRow(row, col, star);
    return star;
}

// Keeps the grid and the star's own row and column in step, which removeBlock relies on to find
// the slot. It neither empties the star's former cell nor moves its picture. Null empties the
// cell.
void MainLayer::setBlockAtRow(int row, int col, Block* block) {
    blocks[cellIndex({row, col})] = block;
    if (block) block->setPos(row, col);
}

void MainLayer::createBlocks() {
    // The flag is spent here, so it holds back one deal only, and the slot's inProgress is then
    // left as it was.
    if (std::exchange(keepBoardOnce, false)) return;
    currentSlot->inProgress = true;
    const auto colorFor = [this](GridCell cell) {
        // The colours are read afresh for each cell, because pairedColor looks at the stars dealt
        // just before.
        if (eventSubMode == EventSubMode::Hearts) return pairedColor(boardColors(), cell);
        return MenuState::isOpenFullTouchMode ? BlockColor::Blue : randomBlockColor();
    };
    for (const GridCell cell : kCellsDownwards) dropBlockIn(cell, colorFor(cell), kDealHeight);
}

void MainLayer::loadStageFromFile(const std::string& path) {
    // A missing path returns before the flag is touched, so keepBoardOnce stays set for a later
    // call.
    if (!files::exists(path) || std::exchange(keepBoardOnce, false)) return;
    clear();
    const Json::Value stage = readJson(path);
    const Json::Value& rows = jsonArray(stage, "data");
    for (const GridCell cell : kCellsUpwards) {
        const Json::Value& row = rows[cell.row];
        // Row 0 of the data is the bottom row. A row that is no array gives -1, which leaves the
        // cell empty, as does a number outside the colours.
        const int color = row.isArray() ? jsonInt(row[cell.col], -1) : -1;
        if (color >= 0 && color < kBlockColorCount) dropBlockIn(cell, BlockColor{color}, kDealHeight);
    }
}

/// The higher rows and the columns to the right arrive a little later, each star in its own time.
void MainLayer::dropBlockIn(GridCell cell, BlockColor color, float height) {
    Block* star = createBlockAtRow(cell.row, cell.col, color);
    // Row 2, column 3 starts 400 + 120 + 15 = 535 points up, plus 0 to 49 at random. The landing
    // place comes from the row and column, so the lift does not alter it.
    star->setPositionY(star->getPositionY() + height + 60 * cell.row + 5 * cell.col + lrand48() % 50);
    star->startFalling();
}

void MainLayer::removeBlock(Block* star) {
    blocks[cellIndex(star->cell())] = nullptr;
    star->removeFromParent();
}

void MainLayer::clear() {
    for (Block* star : stars()) removeBlock(star);
}

std::vector<Block*> MainLayer::moveBlocks(const std::vector<StarMove>& moves) {
    std::vector<Block*> moved;
    moved.reserve(moves.size());
    // All stars are lifted before the first is set down. In a single pass, two stars that trade
    // cells would overwrite each other. The result follows the order of the moves, and the
    // pictures stay put until the caller sets them going.
    for (const StarMove& move : moves) moved.push_back(std::exchange(blocks[cellIndex(move.from)], nullptr));
    for (std::size_t i = 0; i < moves.size(); ++i) setBlockAtRow(moves[i].to.row, moves[i].to.col, moved[i]);
    return moved;
}

Block* MainLayer::findBlockAt(Vec2 point) const {
    const Vec2 corner = fromBottom(0, kBoardBottom);
    // Rounding down matters left of the board: 10 points outside gives column -1, which isOnBoard
    // refuses, where cutting off the fraction would give column 0.
    const int col = std::floor((point.x - std::trunc(corner.x)) / Block::kSide);
    const int row = std::floor((point.y - std::trunc(corner.y)) / Block::kSide);
    return isOnBoard({row, col}) ? blockAt({row, col}) : nullptr;
}

std::vector<Block*> MainLayer::blocksAt(std::span<const GridCell> cells) const {
    std::vector<Block*> found;
    for (const GridCell cell : cells) {
        if (Block* star = blockAt(cell)) found.push_back(star);
    }
    return found;
}

ColorGrid MainLayer::boardColors() const {
    ColorGrid grid;
    for (const Block* star : stars()) grid[cellIndex(star->cell())] = star->color;
    return grid;
}

ColorGrid MainLayer::idleColors() const {
    ColorGrid grid;
    for (const Block* star : stars()) {
        // Falling and popping stars read as empty cells, so a group found on this grid cannot
        // contain them.
        if (star->isIdle()) grid[cellIndex(star->cell())] = star->color;
    }
    return grid;
}

void MainLayer::logBlock() const {
    std::string line;
    for (const GridCell cell : kCellsDownwards) {
        const Block* star = blockAt(cell);
        // 0 stands for an empty cell, so each colour is written one higher than its value.
        line += fmt::format("{}{}", line.empty() ? "" : " ", star ? static_cast<int>(star->color) + 1 : 0);
        if (cell.col == kBoardSide - 1) logInfo("{}", std::exchange(line, {}));
    }
}
