#pragma once

/// The parts that the pause panels of the modes have in common.

#include "app/Prelude.h"

/// Shows on the tick box whether sound is on.
void updateSoundSwitch(MenuItem* item);
/// Puts the number of taps that a pop takes on a badge at the button's right end, and returns the badge.
Sprite* updateModeSwitch(MenuItem* item, bool oneTap);
/// Lays the menu's visible items out in a column around its position.
void alignItems(Menu* menu, float spacing);
/// A titled panel with a message and an OK button. The caller places it, and removes it in `onOk`.
Node* makeNotice(Words message, PressHandler onOk, Words okCaption = "OK");
/// Puts the same message and button on a panel of the caller's.
void fillNotice(Node* panel, Words message, PressHandler onOk, Words okCaption = "OK");
