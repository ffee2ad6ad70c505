#pragma once

/// What layouts are written with, so that they read as lists:
///
///     add(makeSprite("title.png"), fromTop(160, 420));
///     add(anchored(makeLabel(localized("score"), 16), anchor::kLeft), fromTop(20, 380));
///     addMenu(this)->add(makeButton("close.png", {this, &Screen::onClose}), fromBottom(160, 40));
///
/// Pictures are named as `ResourcePath::makeImagePath` takes them.

#include "app/Prelude.h"
#include "app/ResourcePath.h"
#include "app/ScreenFit.h"
#include "app/SoundManager.h"
#include "app/text/LanguageUtil.h"

inline Vec2 windowCenter() {
    return winSize().center();
}

Sprite* makeSprite(std::string_view picture);
NineSlice* makeNineSlice(std::string_view picture, float inset, Size size);
/// A picture over the whole screen, already in its place.
Sprite* makeBackdrop(std::string_view picture);
/// Scales a picture evenly until it covers the visible screen, so that a sky keeps its shapes on a taller or
/// wider screen; what passes the edges is cut off.
Sprite* coveringScreen(Sprite* picture);
/// Scales a picture evenly until it is as large as the visible screen holds whole, as a logo must be shown.
Sprite* fittingScreen(Sprite* picture);
/// Black over the whole window. It blocks no touch.
ColorLayer* makeDimmer(int opacity);

/// Labels in the interface font.
Label* makeLabel(Words text, float fontSize, Color color = kWhite);
Label* makeOutlinedLabel(Words text, float fontSize, Color color = kWhite);
/// Wraps at the box's width; a height of 0 follows the text.
Label* makeParagraph(Words text, float fontSize, Size box, HAlign hAlign = HAlign::Center,
                     VAlign vAlign = VAlign::Top);
/// The same with lines of even length: the box narrows as far as the text keeps to as many lines as the
/// box's width gives it, so that no word is left alone on the last line.
Label* makeEvenParagraph(Words text, float fontSize, Size box, HAlign hAlign = HAlign::Center,
                         VAlign vAlign = VAlign::Top);

MenuItem* makeButton(std::string_view picture, PressHandler onPress);
MenuItem* makeButton(std::string_view picture, Words caption, float fontSize, PressHandler onPress);
/// Writes an outlined caption across the middle of `face`, set smaller if it would not fit.
Label* addCaption(Node* face, Words caption, float fontSize);
/// An empty menu at the parent's origin, so that its buttons are placed like the parent's own children.
Menu* addMenu(Node* parent, int z = 0);

/// Each of these sets one property and hands the node on.
template <class T>
T* anchored(T* node, Vec2 anchor) {
    node->setAnchorPoint(anchor);
    return node;
}

template <class T>
T* scaled(T* node, float scale) {
    node->setScale(scale);
    return node;
}

template <class T>
T* hidden(T* node) {
    node->setVisible(false);
    return node;
}

/// Sets the label smaller whenever its text is wider than `width`.
inline Label* fitted(Label* label, float width) {
    label->setMaxWidth(width);
    return label;
}
