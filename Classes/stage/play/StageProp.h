#pragma once

#include <array>
#include <string_view>

#include "app/ScreenFit.h"
#include "classic/hub/PropType.h"

/// What tells the stage mode's three props apart on the play screen.
struct StageProp {
    PROPTYPE kind;
    std::string_view picture;
    /// The key of the text that says how to use it.
    std::string_view noteKey;
    /// Its name in analytics events.
    std::string_view eventName;
    float buttonX;

    Vec2 buttonPlace() const { return fromTop(buttonX, 416); }
};

inline constexpr StageProp kBombProp{kPropBomb, "endLess/img_boom.png", "endlessboom", "炸弹", 295};
inline constexpr StageProp kMagicProp{kPropMagicCube, "endLess/img_magic.png", "endlessmagic", "魔方", 263};
inline constexpr StageProp kRocketProp{kPropRocket, "endLess/img_rocket.png", "endlessrocket", "火箭", 230};

inline constexpr std::array kStageProps{&kBombProp, &kMagicProp, &kRocketProp};
