/*
 * Makes tinted plates with a gloss picture over them and wraps them as menu items.
 * `makeBlankPlate` is the base, to which the other two makers add an icon or a caption.
 */
#include "app/widgets/PausePlates.h"

#include "app/ui/Builders.h"
#include "app/widgets/Switches.h"

namespace {

constexpr Color kTapModePlateColor{249, 196, 68};
constexpr Color kCaptionOutline{134, 54, 47};

}  // namespace

MenuItem* makeBlankPlate(Color color, Size size, PressHandler onPress) {
    NineSlice* const face = makeNineSlice("su_btnback.png", 10, size);
    face->setColor(color);
    face->add(makeNineSlice("plate_gloss.png", 10, size), face->middle());
    return MenuItem::create(face, std::move(onPress));
}

MenuItem* makePausePlate(std::string_view icon, Color color, Size size, PressHandler onPress) {
    MenuItem* const plate = makeBlankPlate(color, size, std::move(onPress));
    plate->add(makeSprite(icon), plate->middle());
    return plate;
}

MenuItem* makeTapModePlate(Size size, PressHandler onPress) {
    MenuItem* const plate = makeBlankPlate(kTapModePlateColor, size, std::move(onPress));
    Label* const caption = makeLabel(localized("endlessmode"), 20);
    caption->setOutline(kCaptionOutline);
    // The caption leaves the left end free for the badge: on a plate 100 wide it takes at most 70
    // around 60, so 25 to 95.
    plate->add(fitted(caption, 0.7f * size.width), {0.6f * size.width, size.height / 2});
    return plate;
}

void showTapMode(MenuItem* plate, bool oneTap) {
    // The badge is anchored at its right edge, which this moves from the plate's right end to a
    // fifth of its width.
    updateModeSwitch(plate, oneTap)->setPositionX(0.2f * plate->width());
}
