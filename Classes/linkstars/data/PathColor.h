#pragma once

#include "app/Prelude.h"

/// A path's colour comes in three strengths.
enum class PathShade { Dot, Line, Ground };

/// A colour of the theme: hue in degrees, saturation and value from 0 to 1.
struct PathColor {
    double hue = 0;
    double saturation = 0;
    double value = 0.8;

    /// From "hue|saturation|value", the last two in percent. Anything shorter gives a light grey.
    static PathColor parse(std::string_view text);

    /// Black for a hue of 360 or more.
    Color inShade(PathShade shade) const;
};
