#pragma once

/// The buttons of the props over the boards, each with the number owned on a plate at its upper right corner.

#include "app/Prelude.h"

MenuItem* makePropButton(std::string_view picture, PressHandler onPress);
/// Gives the plate to anything else that stands for a prop.
void addPropCount(Node* holder);
void showPropCount(Node* holder, int count);
