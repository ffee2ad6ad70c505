/*
 * Places a row of colour buttons above a star and, if that proves too high, moves it below.
 * makeColorPanel comes first; keepColorPanelUnder finds the arrow again by its tag and relies on
 * the offset the first call chose.
 */
#include "app/widgets/ColorPanel.h"

#include "app/ui/Builders.h"

namespace {

constexpr float kButtonGap = 8;
/// The panel's middle keeps this far from the sides of the layout.
constexpr float kSideMargin = 107;
constexpr int kArrowTag = 1;
/// How far the arrow's point reaches past the panel's edge.
constexpr float kArrowOverlap = 2;

}  // namespace

Sprite* makeColorPanel(Vec2 star, std::span<const ColorChoice> choices, const PressHandler& onPress) {
    Sprite* const panel = makeSprite("color_bg.png");
    const float x = std::clamp(star.x, FitX(kSideMargin), FitX(kLayoutWidth - kSideMargin));
    panel->setPosition({x, star.y + panel->height()});
    // The arrow makes up for what the clamp took away: if the star is at 40 and the lower bound is
    // 107, the arrow stands 67 left of the panel's middle.
    const float arrowX = panel->width() / 2 + star.x - x;
    panel->add(anchored(makeSprite("color_arrow.png"), anchor::kTop), {arrowX, kArrowOverlap}, 0, kArrowTag);

    Menu* const menu = panel->add(Menu::create(), panel->middle());
    for (const auto& [frame, tag] : choices) {
        menu->addChild(MenuItem::create(Sprite::createWithFrame(frame), onPress), 0, tag);
    }
    menu->addChild(makeButton("color_back.png", onPress), 0, kColorPanelBackTag);
    menu->alignItemsHorizontally(kButtonGap);
    return panel;
}

void keepColorPanelUnder(Sprite* panel, float ceiling) {
    if (panel->worldBox().maxY() <= ceiling) return;
    const float height = panel->height();
    // The panel was set one height above the star, so taking off two heights leaves it one height
    // below.
    panel->setPositionY(panel->getPositionY() - 2 * height);
    auto* arrow = static_cast<Sprite*>(panel->getChildByTag(kArrowTag));
    arrow->setFlipY(true);
    arrow->setAnchorPoint(anchor::kBottom);
    arrow->setPositionY(height - kArrowOverlap);
}
