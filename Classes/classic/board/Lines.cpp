// Rules that work on whole rows and columns of the classic board. No prop or stage uses them at present.

#include "classic/board/Block.h"
#include "classic/hub/MainLayer.h"

namespace {

constexpr int kTopRow = kBoardSide - 1;
constexpr float kLinePopInterval = 0.06;

// A star at home jumps aside by a whole number from -2 to 2; one that is off home takes a step of
// 1 back. From home + 2 it goes to home + 1 and then home.
void tremble(Block& star) {
    const float home = MainLayer::originBlockPositionAtRow(star.row, star.col).x;
    const float x = star.getPositionX();
    star.setPositionX(home + (x == home ? lrand48() % 5 - 2 : std::copysign(1.0F, home - x)));
}

}  // namespace

// Holes are left out, so a line shorter than kBoardSide is one with gaps. The order of
// kCellsUpwards is kept.
std::vector<Block*> MainLayer::starsOfLine(int index, bool isRow) const {
    auto line = blocksAt(kCellsUpwards);
    std::erase_if(line, [&](const Block* star) { return (isRow ? star->row : star->col) != index; });
    return line;
}

bool MainLayer::isMovingColumn(int col) const {
    return !std::ranges::all_of(starsOfLine(col, false), &Block::isIdle);
}

bool MainLayer::isHaveMoving() const {
    return std::ranges::any_of(stars(), [](const Block* star) { return star->row > 0 && !star->isIdle(); });
}

void MainLayer::clearRowOrColumn(int index, bool isRow) {
    endArmedProp();
    StopAI();
    const auto line = starsOfLine(index, isRow);
    // The first star of the line marks where the gained score appears, so an empty line has to be
    // skipped.
    if (!line.empty()) startPopping(line, kLinePopInterval, line.front()->getPosition());
}

// The top row goes first, because every star left moves up a row and none may leave the board.
// That frees row 0 for the new stars.
void MainLayer::createNewLine() {
    for (Block* star : starsOfLine(kTopRow, true)) removeBlock(star);
    std::vector<StarMove> moves;
    for (const Block* star : stars()) moves.push_back({star->cell(), {star->row + 1, star->col}});
    for (Block* star : moveBlocks(moves)) {
        // moveBlocks() deals with cells; the picture is raised by one star's side here to match.
        star->setPositionY(star->getPositionY() + Block::kSide);
        if (star->state == BlockState::Falling) star->startFalling();
    }
    for (int col = 0; col < kBoardSide; ++col) createBlockAtRow(0, col, randomBlockColor());
}

// Nothing trembles until a star has reached the top row, and then only full rows do. Each idle
// star in them has a chance of one in five per call.
void MainLayer::checkDanger() {
    if (isEmptyRow(kTopRow)) return;
    for (int row = 0; row < kBoardSide; ++row) {
        const auto line = starsOfLine(row, true);
        if (std::ssize(line) < kBoardSide) continue;
        for (Block* star : line) {
            if (star->isIdle() && lrand48() % 5 == 0) tremble(*star);
        }
    }
}
