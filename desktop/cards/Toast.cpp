/*
 * Shows a short text in a padded frame that fades in, stays and takes itself off the overlay after
 * 2.6 seconds in all.
 */
#include "desktop/cards/Toast.h"

#include "app/ui/Builders.h"

namespace desktop {
namespace {

constexpr int kToastTag = 1;
constexpr int kAboveCards = 1;
constexpr float kHeightAboveBottom = 80;
constexpr float kWidestText = 260;
constexpr Size kPadding{32, 18};
constexpr float kFadeSeconds = 0.2F;
constexpr float kStaySeconds = 2.2F;

}  // namespace

void Toast::show(std::string_view text) {
    Node& overlay = director().overlay();
    // The tag finds the toast still up, so that one must go before the new one takes the same tag.
    overlay.removeChildByTag(kToastTag);
    overlay.add(make<Toast>(text), {windowCenter().x, visibleOrigin().y + kHeightAboveBottom}, kAboveCards,
                kToastTag);
}

Toast::Toast(std::string_view text) : NineSlice(ResourcePath::makeImagePath("host", "toast.png")) {
    Label* label = makeLabel(text, 15);
    // The frame is measured from the label below, so the width has to be limited first.
    if (label->width() > kWidestText) label->setDimensions({kWidestText, 0});
    setContentSize({label->width() + kPadding.width, label->height() + kPadding.height});
    add(label, middle());

    // The label is a child, and without this it would not fade with the frame.
    setCascadeOpacity(true);
    setOpacity(0);
    runAction(act::sequence(act::fadeIn(kFadeSeconds), act::delay(kStaySeconds), act::fadeOut(kFadeSeconds),
                            act::removeSelf()));
}

}  // namespace desktop
