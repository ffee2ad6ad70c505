/*
 * Makes the small pictures, buttons and prize tiles that the events window, its tabs and its
 * pop-ups share, along with their opening motion and hit test. Most pictures are looked up through
 * `activeImage`; a few come from elsewhere in the game.
 */
#include "events/window/Pieces.h"

#include "app/ui/Motions.h"
#include "classic/board/Block.h"
#include "classic/hub/PropType.h"

namespace {

const char* iconOf(int kind) {
    switch (kind) {
        case kPropHammer: return "hammer.png";
        case kPropShuffle: return "item_shuffle.png";
        case kPropBrush: return "item_color.png";
        case kPropBomb: return "endLess/img_boom.png";
        case kPropMagicCube: return "endLess/img_magic.png";
        case kPropRocket: return "endLess/img_rocket.png";
        // Null makes `propTile` draw the lucky star instead, at the star's own scale.
        default: return nullptr;
    }
}

}  // namespace

Sprite* eventSprite(std::string_view picture) {
    return Sprite::create(activeImage(picture));
}

NineSlice* eventSlice(std::string_view picture, float inset, Size size) {
    return NineSlice::create(activeImage(picture), Insets::all(inset), size);
}

NineSlice* eventButton(Size size) {
    NineSlice* button = eventSlice("cell_button.png", 10, size);
    button->setCascadeColor(true);
    button->setControl(true);
    return button;
}

Sprite* eventCloseButton() {
    return anchored(eventSprite("quit.png"), anchor::kTopRight);
}

Sprite* eventRays() {
    Sprite* rays = eventSprite("bg_effect.png");
    rays->runAction(spinForever(12, -180));
    return rays;
}

Sprite* eventMascot(float scale) {
    return scaled(makeSprite("endLess/star_smile.png"), scale);
}

// The stars stand outside the line, 1 away from either end, so the whole is wider than `width` by
// 2 and both stars.
Node* eventDivider(float width) {
    NineSlice* line = eventSlice("line.png", 1, {width, 2.5});
    line->add(anchored(eventSprite("c_star.png"), anchor::kRight), {-1, line->middle().y});
    line->add(anchored(eventSprite("c_star.png"), anchor::kLeft), {width + 1, line->middle().y});
    return line;
}

Sprite* propTile(Reward reward, float propScale, float starScale) {
    Sprite* tile = eventSprite("props_bg.png");
    const char* icon = iconOf(reward.kind);
    tile->add(scaled(makeSprite(icon ? icon : "lucky_star.png"), icon ? propScale : starScale),
              tile->middle() + Vec2{0, 4});
    tile->add(makeLabel(fmt::format("× {}", reward.amount), 10), {tile->middle().x, 7});
    return tile;
}

// Ends at the board's scale rather than at 1, and overwrites any scale that the frame had before.
void growIn(Node* frame) {
    frame->setScale(0);
    frame->runAction(act::scaleTo(0.3F, Block::s_scale.x, Block::s_scale.y));
}

// Accepts null, so callers can pass buttons that their form does not have. A hidden node is not
// hit, which keeps tabs that are off from being chosen.
bool hits(const Node* node, const Touch& touch) {
    return node && node->isVisible() && node->containsWorldPoint(touch.location);
}
