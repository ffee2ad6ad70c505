#include "tests/support/GameTest.h"
#include "tests/support/ScreenCases.h"

namespace {

/// A pop-up opened by taps over a screen: every frame from the tap on is looked at, while the pop-up grows
/// or slides in and for a while after.
struct Opening {
    std::string name;
    std::function<void(Player&)> comeTo;
    std::function<void(Player&)> open;
};

void openClassicOptions(Player& player) {
    player.open("classic-play");
    settleScreen(player);
    player.tap("option_button.png");
}

const std::vector<Opening> kOpenings{
    {"the daily gift over the menu", {}, [](Player& player) { player.open("daily-login"); }},
    {"the options over the menu", {}, [](Player& player) { player.open("options"); }},
    {"the options over a classic game", {}, openClassicOptions},
    {"how to play over the classic game's options",
     [](Player& player) {
         openClassicOptions(player);
         player.wait(1);
     },
     [](Player& player) { player.tap("text_xiaotishi.png"); }},
};

constexpr double kOpeningSeconds = 1.5;

bool isControl(const Node& node) {
    return dynamic_cast<const MenuItem*>(&node) || !node.shownText().empty();
}

/// A picture that hides what lies under it: no veil that only dims the screen.
bool hides(const Node& node) {
    const bool isColor = dynamic_cast<const ColorLayer*>(&node) != nullptr;
    if (!isColor && node.pictureName().empty()) return false;
    const Rect screen{visibleOrigin(), visibleSize()};
    return node.getOpacity() >= kOpaque || (!isColor && !screen.within(node.worldBox()));
}

float areaOf(const Rect& box) {
    return box.size.width * box.size.height;
}

/// A text's letters, or the part of the picture that a button shows where it hides what is under it.
Rect seenPartOf(const Node& control) {
    if (!control.shownText().empty()) return covering::lettersOf(control.worldBox());
    for (const Node* child : control.getChildren()) {
        if (child->isVisible() && !child->pictureName().empty()) return child->toWorld()(child->opaqueBox());
    }
    return control.worldBox();
}

/// The share of the box that the picture's pixels hide, on points a point apart.
float hiddenShare(const Node& picture, const Rect& box) {
    const Affine fromWorld = picture.toWorld().inverse();
    int samples = 0;
    int hidden = 0;
    for (float y = box.minY() + 0.5F; y < box.maxY(); ++y) {
        for (float x = box.minX() + 0.5F; x < box.maxX(); ++x) {
            ++samples;
            hidden += picture.hidesAt(fromWorld({x, y}));
        }
    }
    return samples == 0 ? 0 : static_cast<float>(hidden) / static_cast<float>(samples);
}

/// A layer may lie over the edge of a button or a speck of a text's letters, and hide a text or a button
/// whole; what it cuts across in between is a fault.
std::vector<std::string> cutsOnScreen() {
    struct Drawn {
        const Node* node;
        Rect box;
        int layer;
    };
    std::vector<Drawn> controls;
    std::vector<Drawn> pictures;
    int layer = 0;
    for (const Node* node : drive::visibleNodes()) {
        layer += node->coversMenus();
        const Rect box = node->worldBox();
        if (areaOf(box) <= 0) continue;
        if (isControl(*node)) controls.push_back({node, seenPartOf(*node), layer});
        if (layer > 0 && hides(*node)) pictures.push_back({node, node->toWorld()(node->opaqueBox()), layer});
    }
    std::vector<std::string> cuts;
    for (const Drawn& control : controls) {
        const bool isText = !control.node->shownText().empty();
        for (const Drawn& picture : pictures) {
            if (picture.layer <= control.layer || !picture.box.intersects(control.box) ||
                control.box.within(picture.box))
                continue;
            const float share = hiddenShare(*picture.node, control.box);
            if (share > (isText ? covering::kSpeckOfAText : covering::kEdgeOfAButton))
                cuts.push_back(
                    fmt::format("{} cuts {}% of {}", drive::nameOf(const_cast<Node&>(*picture.node)),
                                std::lround(share * 100), drive::nameOf(const_cast<Node&>(*control.node))));
        }
    }
    return cuts;
}

std::vector<Ref<Node>> shownControls() {
    std::vector<Ref<Node>> shown;
    for (Node* node : drive::visibleNodes()) {
        if (isControl(*node)) shown.emplace_back(node);
    }
    return shown;
}

/// What a pop-up lies across at rest goes out of sight as it opens, not once it has reached it.
void expectGoneFromTheFirstFrame(const std::vector<Ref<Node>>& before,
                                 const std::vector<std::vector<bool>>& shownAtFrames) {
    for (std::size_t control = 0; control < before.size(); ++control) {
        if (before[control]->isShown()) continue;
        const auto frames =
            std::ranges::count_if(shownAtFrames, [&](const auto& shown) { return shown[control]; });
        EXPECT_EQ(frames, 0) << drive::nameOf(*before[control]) << " stood for " << frames
                             << " frames of the opening before it went";
    }
}

using Look = std::tuple<desktop::PixelSize, DeviceLanguage>;

class Openings : public GameTest, public testing::WithParamInterface<Look> {};

TEST_P(Openings, CutAcrossNoControlOfTheScreenBelowAndPutAsideWhatTheyWillLieAcrossAtOnce) {
    std::tie(launch.size, launch.language) = GetParam();
    for (const Opening& opening : kOpenings) {
        SCOPED_TRACE(opening.name);
        play([&](Player& player) {
            settleScreen(player);
            if (opening.comeTo) opening.comeTo(player);
            const std::vector<Ref<Node>> before = shownControls();
            opening.open(player);
            std::vector<std::vector<bool>> shownAtFrames;
            for (double waited = 0; waited < kOpeningSeconds; waited += kStepSeconds) {
                const std::vector<std::string> cuts = cutsOnScreen();
                EXPECT_THAT(cuts, testing::IsEmpty())
                    << "at " << std::lround(waited / kStepSeconds) << " steps";
                if (!cuts.empty()) break;
                shownAtFrames.emplace_back();
                for (const Ref<Node>& control : before) shownAtFrames.back().push_back(control->isShown());
                player.step();
            }
            expectGoneFromTheFirstFrame(before, shownAtFrames);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndLanguages, Openings,
    testing::Combine(testing::Values(desktop::PixelSize{640, 960}, desktop::PixelSize{720, 1280}),
                     testing::Values(DeviceLanguage::English, DeviceLanguage::ChineseMainland)));

}  // namespace
