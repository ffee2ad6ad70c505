#pragma once

#include "app/Prelude.h"

/// The steps of `NewPlayerGuide` that the hub shows or ends.
enum GuideStep : int {
    kGuideWelcome = 1,
    kGuideModesHub = 2,
    kGuideLinkStarsButton = 16,
    kGuideMoreModesButton = 17,
    kGuideFarewell = 18,
    kGuideCardRoom = 25,
    kGuideCollectCards = 26,
    kGuideCollection = 27,
    kGuideTitles = 28,
    kGuideTitlesButton = 29,
    kLastGuideStep = 33,
};

inline constexpr Size kGuideTextBox{192, 144};
/// The box reaches the panel's rim, so lines break a little before its end.
inline constexpr float kGuideLineWidth = 184;

/// What a step's layout depends on.
struct GuideSetting {
    /// The caller's highlight.
    Size size;
    Vec2 point{0, 0};
    /// The natural size of the ring's picture: one cell of a board.
    Size cell;
    float windowHeight = 0;
    /// The screen's height over its width.
    float proportion = 0;
    bool chinese = false;
};

struct GuideLayout {
    /// The part of the screen that stays bright, and the slightly larger ring around it.
    struct Hole {
        Size size;
        Size ring;
    };

    std::optional<Hole> hole;
    Vec2 holeCenter{0, 0};
    float panelY = 0;
    Size panelSize{250, 55};
    /// The centre of the text's box, which is far taller than the panel: the text hangs from its top.
    Vec2 textPosition{152.5, -30};
    float fontSize = 12;
};

GuideLayout guideLayout(int step, const GuideSetting& setting);
std::string guideText(int step);
