#pragma once

/// The movements that many screens share.

#include "app/Prelude.h"

/// Turns by `degrees` every `seconds`, for ever.
Action spinForever(float seconds, float degrees);
/// How a dialog arrives: a little too large, a little too small, then right.
Action popIn();
/// How a panel comes in from the right: a little too far, a little back, then at `rest`.
Action slideIn(Vec2 rest);
/// Makes the node transparent now, and fades it in over a second once `wait` has passed.
void fadeInAfter(Node* node, float wait);
/// The loaded frames whose names `pattern` ("star{:03}.png") gives for the numbers `first` to `last`.
Action animateNumbered(std::string_view pattern, int first, int last, float secondsPerFrame);
/// Grows a node from `from` to its full size, `to`.
void growIn(Node* node, float from, float seconds, float to = 1);
/// A star flies from a point of the scene to the balance at the top of the screen.
void flyStarToBalance(Node* parent, Vec2 from, int z);
