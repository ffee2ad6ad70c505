#pragma once

#include "app/ui/Builders.h"
#include "events/model/ActiveCenterModel.h"

/// What the events window, its tabs and its pop-ups are built from.

inline constexpr Color kEventYellow{255, 237, 41};
inline constexpr Color kEventPaleBlue{224, 248, 255};
inline constexpr Color kEventGrey{166, 166, 166};

/// The window, and the tabs that let it have its touches.
inline constexpr int kEventWindowPriority = -130;
/// The tabs that cover the window's tab strip.
inline constexpr int kEventStandalonePriority = -131;
inline constexpr int kEventTipPriority = -132;

Sprite* eventSprite(std::string_view picture);
NineSlice* eventSlice(std::string_view picture, float inset, Size size);
/// Its tint passes to whatever is put on it.
NineSlice* eventButton(Size size = {63, 26});
/// Anchored at its top right corner.
Sprite* eventCloseButton();
/// Slowly turning beams.
Sprite* eventRays();
Sprite* eventMascot(float scale);
/// A line with a star at each end.
Node* eventDivider(float width);
/// A prop's icon over its amount. A kind without an icon of its own shows the lucky star.
Sprite* propTile(Reward reward, float propScale = 0.9F, float starScale = 0.75F);

/// Grows a frame from nothing to its size.
void growIn(Node* frame);
/// Whether the touch is on a node that is there and visible.
bool hits(const Node* node, const Touch& touch);
