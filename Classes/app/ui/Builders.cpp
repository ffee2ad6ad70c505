/*
 * Builds the sprites, labels, buttons and menus that layouts are put together from. The richer
 * builders rest on the simpler ones: a captioned button is a plain button plus `addCaption`, which
 * in turn outlines a label and fits it to the button. Labels take `FONT_NAME` at the moment they
 * are made, so the language table should be loaded before them.
 */
#include "app/ui/Builders.h"

Sprite* makeSprite(std::string_view picture) {
    return Sprite::create(ResourcePath::makeImagePath(picture));
}

NineSlice* makeNineSlice(std::string_view picture, float inset, Size size) {
    return NineSlice::create(ResourcePath::makeImagePath(picture), Insets::all(inset), size);
}

Sprite* makeBackdrop(std::string_view picture) {
    Sprite* backdrop = coveringScreen(makeSprite(picture));
    backdrop->setPosition(windowCenter());
    return backdrop;
}

namespace {

/// Scales a picture evenly to match the screen's width or its height, whichever `covers` asks for.
Sprite* scaledToScreen(Sprite* picture, bool covers) {
    const Size own = picture->getContentSize();
    // A picture without a size keeps its scale, which avoids a division by zero.
    if (own.width > 0 && own.height > 0) {
        const float across = visibleSize().width / own.width;
        const float upright = visibleSize().height / own.height;
        // A 200 by 200 picture on a 400 by 800 screen has ratios 2 and 4: covering takes 4 and
        // runs over the sides, fitting takes 2 and leaves room above and below.
        picture->setScale(covers ? std::max(across, upright) : std::min(across, upright));
    }
    return picture;
}

}  // namespace

Sprite* coveringScreen(Sprite* picture) {
    return scaledToScreen(picture, true);
}

Sprite* fittingScreen(Sprite* picture) {
    return scaledToScreen(picture, false);
}

ColorLayer* makeDimmer(int opacity) {
    return ColorLayer::create(kBlack, opacity);
}

Label* makeLabel(Words text, float fontSize, Color color) {
    Label* label = Label::create(std::move(text), FONT_NAME, fontSize);
    label->setColor(color);
    return label;
}

Label* makeOutlinedLabel(Words text, float fontSize, Color color) {
    Label* label = makeLabel(std::move(text), fontSize, color);
    label->setOutline();
    return label;
}

Label* makeParagraph(Words text, float fontSize, Size box, HAlign hAlign, VAlign vAlign) {
    return Label::create(std::move(text), FONT_NAME, fontSize, box, hAlign, vAlign);
}

Label* makeEvenParagraph(Words text, float fontSize, Size box, HAlign hAlign, VAlign vAlign) {
    constexpr float kCloseEnough = 1;
    // Laid out with height 0 first, so that the measured height is that of the text and not of the
    // box.
    Label* paragraph = makeParagraph(std::move(text), fontSize, {box.width, 0}, hAlign, vAlign);
    const float height = paragraph->height();
    // A width that keeps the height keeps the number of lines.
    float tooNarrow = 0;
    float wide = box.width;
    // Halves the range between a width that makes the text taller and one that does not. From 200
    // it tries 100; if that adds a line, `tooNarrow` becomes 100 and 150 is next. It takes 8
    // passes to come within a point.
    while (wide - tooNarrow > kCloseEnough) {
        const float width = (tooNarrow + wide) / 2;
        paragraph->setDimensions({width, 0});
        (paragraph->height() > height ? tooNarrow : wide) = width;
    }
    // `wide` is the end of the range known to keep the height, so it is the one used; the caller's
    // box height returns only now.
    paragraph->setDimensions({wide, box.height});
    return paragraph;
}

MenuItem* makeButton(std::string_view picture, PressHandler onPress) {
    return MenuItem::create(makeSprite(picture), std::move(onPress));
}

MenuItem* makeButton(std::string_view picture, Words caption, float fontSize, PressHandler onPress) {
    MenuItem* button = makeButton(picture, std::move(onPress));
    addCaption(button, std::move(caption), fontSize);
    return button;
}

Label* addCaption(Node* face, Words caption, float fontSize) {
    constexpr float kCaptionShare = 0.84F;
    // A face 100 wide leaves 84 for the caption, so a margin remains at both sides.
    Label* label = fitted(makeOutlinedLabel(std::move(caption), fontSize), face->width() * kCaptionShare);
    return face->add(label, face->middle(), 1);
}

Menu* addMenu(Node* parent, int z) {
    return parent->add(Menu::create(), {0, 0}, z);
}
