#pragma once

#include "app/Prelude.h"

/// The seasonal looks that the timed-event table can switch on.
enum Skin : int { kNoSkin = 0, kSkinFestival = 3, kSkinWinter = 5, kSkinNewYear = 6, kSkinSnow = 7 };

/// The skin that is valid now.
int activeSkin();

constexpr bool hasSnow(int skin) {
    return skin == kSkinWinter || skin == kSkinNewYear || skin == kSkinSnow;
}

/// Lets it snow from the top of the window, unless it already does on this screen.
void addSnow(Node* screen, int z = 0);
/// Fades the new year's red sky in, or takes it away.
void showRedBackground(Node* screen, bool shown, int z = 0);
/// The usual sky at `z`, in the active skin's colour, and its snow, if any, at `snowZ`.
void addSkinnedSky(Node* screen, int z, int snowZ);
/// For a screen that is about to slide away.
void hideSnow(Node* screen);
