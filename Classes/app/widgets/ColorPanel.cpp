#include "app/widgets/ColorPanel.h"

#include "app/ui/Builders.h"

namespace {

constexpr float kButtonGap = 8;
/// A star nearer than this to a side has the panel at `kSideMargin` from that side.
constexpr float kSideZone = 96;
constexpr float kSideMargin = 107;

float panelXFor(float starX) {
    if (starX < FitX(kSideZone)) return FitX(kSideMargin);
    return starX > FitX(kLayoutWidth - kSideZone) ? FitX(kLayoutWidth - kSideMargin) : starX;
}

}  // namespace

Sprite* makeColorPanel(Vec2 star, std::span<const ColorChoice> choices, const PressHandler& onPress) {
    Sprite* const panel = makeSprite("color_bg.png");
    panel->setPosition({panelXFor(star.x), star.y + panel->height()});
    const float arrowX = panel->width() / 2 + star.x - panel->getPositionX();
    panel->add(anchored(makeSprite("color_arrow.png"), anchor::kTop), {arrowX, 2});

    Menu* const menu = panel->add(Menu::create(), panel->middle());
    for (const auto& [frame, tag] : choices) {
        menu->addChild(MenuItem::create(Sprite::createWithFrame(frame), onPress), 0, tag);
    }
    menu->addChild(makeButton("color_back.png", onPress), 0, kColorPanelBackTag);
    menu->alignItemsHorizontally(kButtonGap);
    return panel;
}
