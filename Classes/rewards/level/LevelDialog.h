#pragma once

#include "app/Prelude.h"

/// A level (1 to 99) written in pictures, greatest first: four of one kind make one of the next.
std::vector<std::string> levelIcons(unsigned level);

/// The panel that shows the player's level, what the next one takes and which one pays next.
Node* makeLevelDialog(PressHandler onOk);
