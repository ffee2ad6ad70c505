/*
 * Shows a board cell or a star of a piece, places it and animates its changes of colour. The
 * colour field changes at once and only the picture follows the animation, so game logic need not
 * wait for a wipe to end. The animations end at restingScale_, which dropBox also measures by,
 * while isOccupied is read here but set by the callers.
 */
#include "starunion/model/StarUnionBlock.h"

#include "app/ResourcePath.h"
#include "classic/board/BoardRules.h"

namespace {

constexpr float kLandingScale = 0.8F;
constexpr float kGoneScale = 0.01F;
constexpr float kChangeSeconds = 0.15F;

// The pictures stand in the order of the colours' numbers, so a new colour needs its picture at
// the same place.
std::string_view pictureOf(StarUnionBlockColor color) {
    constexpr std::array kPictures{
        "su_block_red.png",        "su_green_block.png",  "su_blue_block.png",   "su_bluegreen_block.png",
        "su_lightgreen_block.png", "su_orange_block.png", "su_yellow_block.png", "su_pink_block.png",
        "su_purple_block.png",     "nocolorblock.png",    "tianchong.png"};
    return kPictures[static_cast<int>(color)];
}

}  // namespace

StarUnionBlock* StarUnionBlock::createWithFile(std::string_view picture) {
    return make<StarUnionBlock>(ResourcePath::makeImagePath(picture));
}

StarUnionBlock* StarUnionBlock::create(GridCell cell, StarUnionBlockColor color) {
    StarUnionBlock* block = createWithFile(pictureOf(color));
    block->setPos(cell.row, cell.col);
    block->color = color;
    return block;
}

Size StarUnionBlock::cellSize() {
    // The sprite is made only to be measured, on the first call; later calls reuse the size.
    static const Size size = createWithFile("su_block_nocolor.png")->getContentSize() * kFreshScale;
    return size;
}

Vec2 StarUnionBlock::centreOf(GridCell cell) {
    const auto [width, height] = cellSize();
    const Size window = winSize();
    const float left = (window.width - kBoardSide * width - (kBoardSide - 1) * kGap) / 2;
    // The board is lifted by a tenth of the window's height and 10 more: 110 in a window 1000
    // high.
    const float bottom = (window.height - kBoardSide * height) / 2 + 0.1F * window.height + 10;
    return {left + width / 2 + cell.col * (width + kGap), bottom + height / 2 + cell.row * (height + kGap)};
}

void StarUnionBlock::setPos(int newRow, int newCol) {
    row = newRow;
    col = newCol;
}

void StarUnionBlock::setBlockColor(StarUnionBlockColor newColor, float delay) {
    color = newColor;
    if (isEmpty()) {
        // A cell already marked free starts no second wipe, so where a row and a column are
        // cleared together, the crossing cell keeps the delay of the first.
        if (isOccupied) wipe(delay);
        return;
    }
    // A wipe still waiting or running would otherwise put the empty picture over the new star.
    stopAllActions();
    // A blink stopped halfway may have left the cell hidden.
    setVisible(true);
    showColor(color);
    // Stays after the star has gone: a cell once filled comes back from its wipe at 0.96, not at
    // the fresh 0.9.
    restingScale_ = kFilledScale;
    setScale(kLandingScale);
    runAction(act::scaleTo(kChangeSeconds, restingScale_));
}

void StarUnionBlock::showColor(StarUnionBlockColor shown) {
    setPicture(ResourcePath::makeImagePath(pictureOf(shown)));
}

void StarUnionBlock::wipe(float delay) {
    // The picture is swapped while the cell is at a hundredth of its size, so the change is not
    // seen. After the delay, the whole wipe takes 0.3 seconds.
    runAction(act::sequence(act::delay(delay), act::scaleTo(kChangeSeconds, kGoneScale),
                            act::call([this] { showColor(StarUnionBlockColor::Empty); }),
                            act::scaleTo(kChangeSeconds, restingScale_)));
}

void StarUnionBlock::setRestingScale(float scale) {
    restingScale_ = scale;
    setScale(scale);
}

Rect StarUnionBlock::dropBox() const {
    // A picture 50 wide with a resting scale of 0.96 gives a box 48 wide, even while the cell is
    // shrinking.
    return Rect::around(getPosition(), getContentSize() * restingScale_);
}
