#pragma once

/// The kinds of the shared inventory. Settings keys and reward tables hold these numbers.
enum PROPTYPE : int {
    kPropLuckyStars = 0,  ///< The balance itself.
    kPropHammer = 1,
    kPropShuffle = 2,
    kPropBrush = 3,
    kPropRefresh = 4,
    kPropRewardStars = 5,  ///< No prop: how reward tables write lucky stars.
    kPropBomb = 6,
    kPropMagicCube = 7,
    kPropRocket = 8,
    kPropUndo = 9,
    kPropFill = 10,
    kPropHint = 11,
    kPropLastKind = 23,  ///< The kinds after the hint have counts but no props yet.
};
