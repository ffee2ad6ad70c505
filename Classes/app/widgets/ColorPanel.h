#pragma once

#include "app/Prelude.h"

/// A button of the brush's panel: a frame of the star sheet, and the tag to give it.
struct ColorChoice {
    const char* frame;
    int tag;
};

inline constexpr int kColorPanelBackTag = 5;

/// The brush's row of colours and its back button, placed over the star at `star` and pointing at it. Near
/// the sides of the layout the panel stops short and its arrow goes on.
Sprite* makeColorPanel(Vec2 star, std::span<const ColorChoice> choices, const PressHandler& onPress);
/// Opens the panel under its star instead when over it the panel would reach above `ceiling`, a world y:
/// the star is in a top row, and the screen's buttons are above it.
void keepColorPanelUnder(Sprite* panel, float ceiling);
