#pragma once

#include "app/Prelude.h"

/// What the screens of link stars have in common.

inline constexpr Color kLinkGround{41, 41, 41};
inline constexpr Color kLinkTeal{19, 140, 135};

/// A screen stays this long under the one that replaces it.
inline constexpr float kHandoverSeconds = 0.1F;

/// Chinese is set at `chineseSize`, and other languages two points smaller.
Label* makeLinkLabel(Words text, float chineseSize);

/// The ground of a screen, with the night sky over it.
ColorLayer* makeLinkGround(Size size);

/// The strip along the top of a screen, as wide as the window.
Sprite* makeTopStrip(Color tint);

/// Adds a teal layer that fills the window at the origin. Raised to `raisedBarY`, all that shows of it is the
/// strip under its lower edge, which holds the title.
ColorLayer* addTitleBar(Node& screen, const std::string& title, Vec2 titlePosition);
float raisedBarY();

/// Adds the dark edge that shows under a raised title bar.
Sprite* addBarEdge(Node& screen, int z);

/// Shows `next` over `screen`, which leaves a moment later.
void handOver(Node& screen, Node* next);
