/*
 * Works out, from a step number and a GuideSetting, where the guide's bright hole, panel and text
 * go. guideLayout takes the hole and the panel height from two lookups, then placeText overrides
 * the text defaults for the steps that differ; guideText picks the words separately. Steps are
 * tested as plain numbers and the first match wins, so the order of the tests matters, and
 * renumbering a step means revisiting the ranges.
 */
#include "app/widgets/GuideLayout.h"

#include "app/text/LanguageUtil.h"

namespace {

using Hole = GuideLayout::Hole;

constexpr float kTabletProportion = 1.5F;
constexpr Size kTallPanel{270, 70};
constexpr Vec2 kTallPanelText{152.5, -10};
constexpr Vec2 kIndentedText{155, -28};

/// The keys of steps 1 to 15; the later ones are numbered.
constexpr std::array kEarlyTextKeys{
    "mainlayerguide", "newplayguide1", "newplayguide2", "puzzleguide1", "puzzleguide2",
    "puzzleguide3",   "rocketguide1",  "rocketguide2",  "rocketguide3", "boomguide1",
    "boomguide2",     "boomguide3",    "ufoguide1",     "ufoguide2",    "ufoguide3",
};

/// A hole and its ring as multiples of one size.
Hole holeOf(Size base, Vec2 hole, Vec2 ring) {
    // Hole and ring are both scaled from base, not one from the other: 100 by 50 with {1, 1.1} and
    // {1.02, 1.2} gives a hole of 100 by 55 and a ring of 102 by 60.
    return {{base.width * hole.x, base.height * hole.y}, {base.width * ring.x, base.height * ring.y}};
}

/// A step given no highlight points at nothing, and darkens the screen whole.
bool pointsAtNothing(Size size) {
    return size.width <= 0 || size.height <= 0;
}

std::optional<Hole> holeFor(int step, const GuideSetting& setting) {
    const Size size = setting.size;
    // Needed even for steps 8, 11 and 14, which measure in cells and would otherwise open a hole
    // where the caller highlighted nothing.
    if (pointsAtNothing(size)) return std::nullopt;
    switch (step) {
        case 2: return holeOf(size, {0.99, 1}, {1, 1.1});
        case 3:
            return setting.proportion <= kTabletProportion ? holeOf(size, {1.1, 1}, {1.12, 1.1})
                                                           : holeOf(size, {1, 1}, {1.02, 1.1});
        case 5: return holeOf(size, {1.05, 1.1}, {1.11, 1.21});
        case 6: return holeOf(size, {1.02, 1.05}, {1.04, 1.1});
        // Counted in board cells: a cell 40 wide gives a hole 220 wide and a ring of 224, whatever
        // the highlight's own size.
        case 8: return holeOf(setting.cell, {5.5, 1.2}, {5.6, 1.22});
        case 11: return holeOf(setting.cell, {7.6, 1.2}, {7.7, 1.22});
        case 14: return holeOf(setting.cell, {9.75, 1.2}, {9.8, 1.22});
        case 9:
        case 12:
        case 15: return holeOf(size, {1, 1.1}, {1.02, 1.2});
        case 16: return holeOf(size, {1, 1.07}, {1.05, 1.12});
        case 17: return holeOf(size, {1, 1.6}, {1.05, 1.65});
        default: break;
    }
    // Steps 26 and 27 must be caught here, before the open-ended test below gives them a ring with
    // a fixed margin of 4 instead of a proportional one.
    if ((step >= 19 && step <= 23) || step == 26 || step == 27) return holeOf(size, {1, 1.05}, {1.05, 1.1});
    if (step >= 24) return Hole{size, {size.width + 4, size.height + 4}};
    return std::nullopt;
}

float panelHeightFor(int step, const GuideSetting& setting) {
    const float window = setting.windowHeight;
    const bool tablet = setting.proportion <= kTabletProportion;
    // The modes hub lays its rows from the top: on a taller screen the panel stays below them.
    if (step == 2) return window / 2 - 58;
    if (step == 3) return window - (tablet ? 58 : 28);
    if (step == 5) return 0.8F * window;
    // Step 5 has already returned, so this serves 4 and 6 to 15.
    if (step >= 4 && step <= 15) return 0.67F * window;
    if (step == 19) return 0.75F * window;
    if ((step >= 20 && step <= 23) || step == 27) return 0.7F * window;
    if ((step >= 24 && step <= 26) || step == 29 || step == 30) return 0.6F * window;
    // Below step 31 this leaves 1, 16 to 18 and 28 at 0.55 of the window.
    return (step >= 31 ? 0.4F : 0.55F) * window;
}

/// Steps 7 to 15 introduce three props, each in three steps.
void placePropText(GuideLayout& layout, int step, bool chinese) {
    // Gives the place within a prop's three steps: step 11 yields (11 - 7) % 3 = 1, the middle
    // step of the second prop.
    const int part = (step - 7) % 3;
    if (chinese) {
        if (part == 1) layout.textPosition = kIndentedText;
        return;
    }
    constexpr std::array kHeights{-27, -25, -30};
    layout.textPosition.y = kHeights[part];
    layout.fontSize = 10;
}

void placeText(GuideLayout& layout, int step, bool chinese) {
    if (step == 3) {
        layout.textPosition = {162.5, -37};
    } else if (step >= 4 && step <= 6) {
        layout.textPosition = {step == 4 && !chinese ? 155 : 157.5, chinese ? -32 : -27};
    } else if (step >= 7 && step <= 15) {
        placePropText(layout, step, chinese);
    } else if (step >= 24 && step <= 26) {
        layout.panelSize = kTallPanel;
        layout.textPosition = kTallPanelText;
        layout.fontSize = step == 26 ? 11 : 10;
    } else if (step == 28) {
        layout.textPosition = kIndentedText;
    } else if (step == 33 && !chinese) {
        // Only the height changes, so the panel keeps its default width of 250, unlike steps 24 to
        // 26, which take all of kTallPanel.
        layout.panelSize.height = kTallPanel.height;
        layout.textPosition = kTallPanelText;
    }
}

}  // namespace

GuideLayout guideLayout(int step, const GuideSetting& setting) {
    GuideLayout layout{
        .hole = holeFor(step, setting), .holeCenter = setting.point, .panelY = panelHeightFor(step, setting)};
    if (step == 3 && setting.proportion < kTabletProportion) layout.holeCenter.x -= 10;
    placeText(layout, step, setting.chinese);
    return layout;
}

std::string guideText(int step) {
    if (step == kGuideCollectCards)
        return "消除左下角的四颗星星就可以收集到的卡片啦,集齐后还可兑换大奖,加油消除吧!";
    // Steps count from 1 and the array from 0, so a step below 1 would read before its start.
    if (step <= std::ssize(kEarlyTextKeys)) return localized(kEarlyTextKeys[step - 1]);
    // The numbered keys run one behind the steps: step 16 reads "guideText15".
    return localized(fmt::format("guideText{}", step - 1));
}
