/*
 * Runs one block of the puzzle board: its picture, its cell, and how it moves, appears and goes.
 * cell_ is the block's logical place, and xy2Position turns a cell into a point on the screen.
 * Moving, appearing, vanishing and popping all go through animate, which lets one of them run at a
 * time and calls a method when it ends. The selection jump has a tag of its own and is cut short
 * by land before a move.
 */
#include "puzzle/board/PStar.h"

#include "app/ui/Builders.h"
#include "puzzle/play/DororAvuruzScene.h"

namespace {

constexpr int kJumpTag = 1;
constexpr int kAnimationTag = 2;

constexpr float kJumpSeconds = 0.16f;
constexpr float kJumpHeight = 3;
constexpr float kSecondsPerCell = 0.08f;
constexpr float kVanishedScale = 0.01f;
constexpr int kIceFrames = 7;

}  // namespace

// Gives null for a type that is not a block, so callers must check the result.
PStar* PStar::create(PStarType type) {
    PStar* const star = make<PStar>();
    return star->initWithType(type) ? star : nullptr;
}

const char* PStar::frameNameOf(PStarType type) {
    // Indexed by the value of the thawed type, so this order must match the colours in PStarType.
    // An iced block gets the picture of its plain colour; the ice is a separate sprite on top.
    constexpr std::array kColours{"block_blue.png", "block_green.png", "block_purple.png", "block_red.png",
                                  "block_yellow.png"};
    switch (type) {
        case PStarType::Stone: return "block_stone.png";
        case PStarType::RowRocket: return "block_rocket_h.png";
        case PStarType::ColumnRocket: return "block_rocket_v.png";
        default: return isColoured(type) ? kColours[static_cast<int>(thawed(type))] : "";
    }
}

Vec2 PStar::xy2Position(int col, int row) {
    // The half cell gives the centre of the cell. _offsetX is counted in cells and scaled with the
    // board, while kBoardBottom is added unscaled.
    const Vec2 point = Vec2(col + 0.5f + _offsetX, row + 0.5f) * kCellSize * DororAvuruzScene::_scaleSize;
    return fromBottom(point.x, point.y + kBoardBottom);
}

bool PStar::initWithType(PStarType type) {
    if (!isBlock(type)) return false;
    type_ = type;
    setFrame(frames::find(frameNameOf(type)));
    marker_ = add(hidden(Sprite::createWithFrame("block_select.png")), middle(), 1);
    if (isIced(type)) ice_ = add(Sprite::createWithFrame("block_ice.png"), middle());
    return true;
}

void PStar::setPos(int col, int row, bool place) {
    // GridCell takes the row first, the reverse of this method's parameters.
    cell_ = {row, col};
    // Without place only the cell changes; the picture stays where it is until something like land
    // moves it.
    if (place) setPosition(xy2Position(col, row));
}

void PStar::select(bool selected) {
    selected_ = selected;
    marker_->setVisible(selected);
    if (!selected) return;
    // Puts the block exactly on its cell first, so that repeated selections do not start a jump
    // from a point in mid-air.
    land();
    runAction(act::jumpTo(kJumpSeconds, getPosition(), kJumpHeight), kJumpTag);
}

/// Cuts a jump short. One that went on would end where it began, wherever the block belongs by then.
void PStar::land() {
    stopActionByTag(kJumpTag);
    setPosition(xy2Position(cell_.col, cell_.row));
}

void PStar::MoveTo(GridCell target) {
    // Counts cells along one axis, the columns if the column changes and the rows otherwise: from
    // row 5 to row 1 is 4 cells and takes 0.32 seconds.
    const int cells = std::abs(target.col != cell_.col ? target.col - cell_.col : target.row - cell_.row);
    // Has to come before cell_ changes, because land places the block by cell_ and would otherwise
    // put it on the target at once.
    land();
    cell_ = target;
    animate(State::Moving, act::moveTo(cells * kSecondsPerCell, xy2Position(target.col, target.row)),
            &PStar::becomeIdle);
}

void PStar::popIn(float seconds) {
    const Vec2 scale = DororAvuruzScene::_scaleSize;
    animate(State::Appearing,
            act::sequence(act::delay(kPopInDelay), act::show(), act::scaleTo(seconds, scale.x, scale.y)),
            &PStar::becomeIdle);
}

void PStar::popOut(float seconds) {
    animate(State::Vanishing, act::scaleTo(seconds, kVanishedScale), &PStar::vanish);
}

void PStar::destroy(float delay, float gain, bool silent) {
    gain_ = gain;
    silent_ = silent;
    animate(State::Popping, act::delay(delay), &PStar::pop);
}

void PStar::destroyIce(float delay) {
    visited = false;
    select(false);
    // The type thaws immediately, while the ice on the screen waits for the delay before it
    // breaks.
    type_ = thawed(type_);
    if (!ice_) return;
    ice_->runAction(act::sequence(
        act::delay(delay), DororAvuruzScene::LoadAnimate("icebroken", 1, kIceFrames), act::removeSelf()));
}

/// A new animation replaces the one under way, whose end would call the block idle too soon.
void PStar::animate(State state, const Action& action, void (PStar::*then)()) {
    state_ = state;
    stopActionByTag(kAnimationTag);
    runAction(act::sequence(action, act::call(this, then)), kAnimationTag);
}

void PStar::pop() {
    // Rockets make no pop sound here, even when the call was not silent.
    if (!silent_ && !isRocket(type_)) playSound(Sound::Pop, gain_);
    // The scene is told while the block still has its position and type; leaving the parent comes
    // last. Without a scene the block simply goes.
    if (DororAvuruzScene* const scene = DororAvuruzScene::_instance) {
        scene->createPStarParticlesAt(getPosition(), type_);
        scene->DestroyPstar(this);
    }
    removeFromParent();
}
