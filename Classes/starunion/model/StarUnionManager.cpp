/*
 * Keeps the board, the tray and the scores of the game under way. The cells have to be built
 * first, empty or from unionSave(), because the board queries go through every entry of blocks
 * without a null check; releaseGame empties the entries again. Fits and full lines are judged by
 * isOccupied and not by colour, so whoever changes a cell must keep the two in step.
 */
#include "starunion/model/StarUnionManager.h"

#include "app/CappedSum.h"
#include "starunion/model/JsonFile.h"

void StarUnionManager::createStarUnionBlocks() {
    for (const GridCell cell : kCellsUpwards)
        createBlockAtRow(cell.row, cell.col, StarUnionBlockColor::Empty);
    curScore = 0;
}

void StarUnionManager::initGameBySaveData() {
    for (const GridCell cell : kCellsUpwards) {
        const StarUnionBlockColor color = unionSave().colors[StarUnionSaveData::indexOf(cell)];
        StarUnionBlock* block = createBlockAtRow(cell.row, cell.col, color);
        // Creating a block sets only its colour, so the flag that the fit and line tests read is
        // derived here.
        block->isOccupied = !block->isEmpty();
        block->setRestingScale(StarUnionBlock::kFilledScale);
    }
    // `writeFile` refuses while `saveableScore` is 0, so setting both lets a resumed game be saved
    // before its next gain.
    curScore = saveableScore = unionSave().curScore;
}

StarUnionBlock* StarUnionManager::createBlockAtRow(int row, int col, StarUnionBlockColor color) {
    StarUnionBlock* block = StarUnionBlock::create({row, col}, color);
    block->setRestingScale(StarUnionBlock::kFreshScale);
    block->setPosition(StarUnionBlock::centreOf({row, col}));
    blocks[cellIndex({row, col})] = block;
    return block;
}

void StarUnionManager::reStartGame() {
    for (StarUnionBlock* block : blocks) {
        // The colour goes first here too, as a cell already marked free would not be wiped.
        block->setBlockColor(StarUnionBlockColor::Empty);
        block->isOccupied = false;
    }
    curScore = 0;
}

void StarUnionManager::releaseGame() {
    // From here on the entries are null, and `findBlockAt` and `occupancy` must not be called
    // until cells are built again.
    blocks = {};
    clearCurrentPattern();
    saveableScore = 0;
}

// Where two boxes overlap, the first in the order of `blocks` is taken; a point outside them all
// gives null.
StarUnionBlock* StarUnionManager::findBlockAt(Vec2 point) const {
    for (StarUnionBlock* block : blocks) {
        if (block->dropBox().contains(point)) return block;
    }
    return nullptr;
}

union_rules::Occupancy StarUnionManager::occupancy() const {
    union_rules::Occupancy board;
    for (int index = 0; index < kBoardCells; ++index) board[index] = blocks[index]->isOccupied;
    return board;
}

void StarUnionManager::setCurrentPattern(int slot, std::unique_ptr<Pattern> piece) {
    currentPatterns[slot] = std::move(piece);
}

bool StarUnionManager::isTrayEmpty() const {
    return std::ranges::all_of(currentPatterns, [](const auto& piece) { return !piece; });
}

bool StarUnionManager::isUsePattern(const Pattern& piece) const {
    std::vector<GridCell> stars;
    for (const StarUnionBlock* star : piece.blockList) stars.push_back(star->cell());
    return union_rules::firstFit(occupancy(), stars).has_value();
}

// An empty tray also answers true, so the end is reported only when pieces remain and none of them
// fits. Empty slots beside them are passed over.
bool StarUnionManager::isGameOver() {
    const auto fits = [this](const auto& piece) { return piece && isUsePattern(*piece); };
    if (isTrayEmpty() || std::ranges::any_of(currentPatterns, fits)) return true;
    isTouchLocked = true;
    blocksBlinkAction();
    return false;
}

void StarUnionManager::blocksBlinkAction() {
    for (StarUnionBlock* block : blocks) {
        if (block->isOccupied) block->runAction(act::blink(0.9F, 3));
    }
}

// The sum is capped instead of overflowing. Even 0 points copy `curScore` to `saveableScore`,
// which makes a game with a score saveable again after its save was cleared.
void StarUnionManager::addScore(int points) {
    curScore = cappedSum(curScore, points);
    saveableScore = curScore;
}

bool StarUnionManager::compareScore() {
    // A score equal to the best is not a new best.
    if (curScore <= highScore) return false;
    // Must come before the clearing, which writes the model's best score into the file.
    highScore = unionSave().highScore = curScore;
    JsonFile::clearSaveDataFile(union_key::kSaveFile);
    return true;
}

void StarUnionManager::resetWeatherCharge() {
    settings::setInt(union_key::kWeatherCharge, 0);
    settings::flush();
}
