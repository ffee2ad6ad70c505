/*
 * Draws a title bar that reaches up through the top inset, and measures the room left between it
 * and the banner.
 */
#include "app/widgets/TitleBar.h"

#include "app/ui/Builders.h"

namespace {

constexpr float kBarHeight = 44;

}  // namespace

void addTitleBar(Node* screen, std::string_view bar, std::string_view title) {
    NineSlice* strip = makeNineSlice(bar, 0, {visibleSize().width, topSpace + kBarHeight});
    screen->add(anchored(strip, anchor::kBottom), fromTop(160, 436));
    // The title is centred in the lower 44 units, clear of the inset.
    strip->add(makeSprite(title), {strip->width() / 2, kBarHeight / 2});
}

float heightUnderTitleBar() {
    // A height of 480 without insets leaves 480 - 53 - 44 = 383.
    return visibleSize().height - kBannerHeight - kBarHeight - bottomSpace - topSpace;
}
