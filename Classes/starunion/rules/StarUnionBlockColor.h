#pragma once

/// What a cell shows. The save file holds these numbers.
enum class StarUnionBlockColor {
    Red,
    Green,
    Blue,
    BlueGreen,
    LightGreen,
    Orange,
    Yellow,
    Pink,
    Purple,
    Empty,
    FillStar,
};
