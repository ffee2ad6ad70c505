#pragma once

/// The frame of the screens that list modes or stages: a bar with a title above, the banner's room below.

#include "app/Prelude.h"

inline constexpr float kBannerHeight = 53;

/// Both are pictures. The bar spans the screen, however wide that is.
void addTitleBar(Node* screen, std::string_view bar, std::string_view title);
/// From the banner up to the bar.
float heightUnderTitleBar();
