/*
 * Draws one board cell as a ground sprite with a line segment and, for a dot, a star, a tick and a
 * letter. These extra pictures are siblings of the brick under the board's node, so they copy its
 * position and scale and do not follow it afterwards. The cell is held by reference: whoever
 * changes it calls refresh, which reads ground, line and direction anew. Dot tints change only
 * through resetColor.
 */
#include "linkstars/play/Brick.h"

#include "linkstars/data/LevelData.h"
#include "linkstars/widgets/LinkStyle.h"

namespace {

// The gaps in z put lines under dots, dots under ticks, and letters on top of them all, whatever
// order the cells are added in.
enum BoardZ { kLineZ = 1, kDotZ, kTickZ, kLetterZ = 10 };

constexpr const char* kDotSheet = "flowRes/spots.plist";
constexpr std::string_view kDotFrame = "spot{}.png";
/// One for each colour of a theme.
constexpr int kDotShapes = 20;
constexpr Color kBareGround{59, 59, 59};
constexpr float kFlashSeconds = 0.1F;
constexpr int kFlashOpacity = 160;
constexpr float kFlashGrowth = 0.1F;
/// Letters shrink with the board only as long as they can be read.
constexpr float kLeastLetterScale = 0.75F;

bool showsLetters() {
    return settings::getBool("ColorAtlas");
}

Color tintOf(int color, PathShade shade) {
    return LevelData::getInstance()->getColorByType(color, shade);
}

Vec2 towards(Side side) {
    // Each axis is the difference of two tests, giving 1, -1 or 0; Above is positive y, and None
    // gives the zero vector.
    return {(side == Side::Right) - (side == Side::Left), (side == Side::Above) - (side == Side::Below)};
}

}  // namespace

Sprite* Brick::makeDot(int color) {
    // Colours count from 1 and shapes repeat after 20: colour 20 gives spot20.png, 21 gives
    // spot1.png again, and 0 or less is treated as 1.
    const std::string frame = fmt::format(kDotFrame, (std::max(color, 1) - 1) % kDotShapes + 1);
    if (!frames::has(frame)) frames::addSheet(kDotSheet);
    return Sprite::createWithFrame(frame);
}

Brick* Brick::spriteWithData(Node& boardNode, const LinkCell& cell, Vec2 position,
                             const BoardLayout& layout) {
    // The brick must have its parent, position and scale before any picture is added, because
    // addOnTop reads all three.
    Brick* brick = boardNode.add(make<Brick>(cell, layout.pitch()), position);
    brick->setScale(layout.boardScale);
    brick->lineSprite = brick->addOnTop(Sprite::create("flowRes/line.png"), kLineZ);
    if (cell.isDot()) brick->setSpot();
    brick->resetColor();
    return brick;
}

void Brick::refresh() {
    setColor(cell_.groundColor != 0 ? tintOf(cell_.groundColor, PathShade::Ground) : kBareGround);
    setline();
}

void Brick::resetColor() {
    if (dotSprite) dotSprite->setColor(tintOf(cell_.dotColor, PathShade::Dot));
    refresh();
}

void Brick::setColorBrick(Color tint) {
    if (!cell_.isDot()) setColor(tint);
}

void Brick::showTick(bool shown) {
    tickSprite->setVisible(shown);
    // The letter setting is read at each call, so a change to it shows the next time the tick is
    // set or cleared.
    letterLabel->setVisible(!shown && showsLetters());
}

// Only for a cell with a dot, as the dot sprite is null on other cells. The light is a child of
// the dot and grows with it.
void Brick::flash() {
    Sprite* light = dotSprite->add(makeDot(cell_.dotColor), dotSprite->middle());
    light->setOpacity(0);
    light->runAction(act::sequence(act::fadeTo(kFlashSeconds, kFlashOpacity), act::fadeOut(kFlashSeconds),
                                   act::removeSelf()));
    // Both targets come from the brick's scale, not the dot's current one, so a flash that starts
    // during another does not add to its growth.
    dotSprite->runAction(act::sequence(act::scaleTo(kFlashSeconds, getScale() + kFlashGrowth),
                                       act::scaleTo(kFlashSeconds, getScale())));
}

Sprite* Brick::addOnTop(Sprite* sprite, int z) {
    getParent()->add(sprite, getPosition(), z);
    sprite->setScale(getScale());
    return sprite;
}

void Brick::setSpot() {
    dotSprite = addOnTop(makeDot(cell_.dotColor), kDotZ);
    tickSprite = addOnTop(Sprite::create("flowRes/dui.png"), kTickZ);
    // Colour 1 is A, 2 is B, and so on to 26 for Z.
    const std::string letter(1, static_cast<char>('A' + cell_.dotColor - 1));
    letterLabel = getParent()->add(makeLinkLabel(letter, 15), getPosition(), kLetterZ);
    letterLabel->setScale(std::max(getScale(), kLeastLetterScale));
    showTick(false);
}

/// The segment lies across the gap through which the path came in.
void Brick::setline() {
    lineSprite->setVisible(cell_.direction != Side::None);
    if (!lineSprite->isVisible()) return;
    const Vec2 side = towards(cell_.direction);
    // Half a pitch from the centre is the border between two cells: with a pitch of 40 and
    // Side::Right, the segment sits 20 to the right. The picture lies flat, so it is turned by 90
    // degrees for Above and Below.
    lineSprite->setPosition(getPosition() + side * (pitch_ / 2));
    lineSprite->setRotation(side.x == 0 ? 90 : 0);
    lineSprite->setColor(tintOf(cell_.lineColor, PathShade::Line));
}
