#include "app/text/LanguageUtil.h"
#include "puzzle/board/PStar.h"
#include "puzzle/play/DororAvuruzScene.h"
#include "tests/support/GameTest.h"

namespace {

using Look = std::tuple<desktop::PixelSize, DeviceLanguage>;

/// What a screen puts up over another, and the buttons and texts of the other that it must leave alone:
/// apart from each of them, or else covering it whole.
struct Layering {
    const char* screen;
    std::function<void(Player&)> setUp;
    /// Pictures or texts; `overTexts` are language keys.
    std::vector<std::string> over;
    std::vector<std::string> overTexts;
    std::vector<std::string> below;
};

void watchAVideoInTheShop(Player& player) {
    player.tap("video_shop.png");
    player.watchVideo();
    player.wait(1);
}

void brushATopRowPiece(Player& player) {
    player.waitUntil([&] { return player.find<DororAvuruzScene>()->isAtRest(); });
    player.tap("item_color.png");
    const auto pieces = player.findAll<PStar>();
    player.tap(
        *std::ranges::max_element(pieces, {}, [](const PStar* piece) { return piece->getPositionY(); }));
}

/// The top bar with its scores, and the video button in the row of props, whose frames move.
const std::vector<std::string> kUnionBars{"su_playuipausebtn.png", "0", "cup.png", "starPointBack.png",
                                          "union_v*"};

/// A name that ends in '*' stands for the pictures whose file names begin with the rest.
std::vector<Node*> findAll(const Player& player, std::string_view name) {
    if (!name.ends_with('*')) return player.findAll(name);
    std::vector<Node*> found = drive::visibleNodes();
    std::erase_if(found, [&](const Node* node) {
        const std::string picture = node->pictureName();
        return !std::string_view(picture)
                    .substr(picture.rfind('/') + 1)
                    .starts_with(name.substr(0, name.size() - 1));
    });
    return found;
}

const std::vector<Layering> kLayerings{
    {"shop", watchAVideoInTheShop, {"shop.png"}, {}, {"option_back.png"}},
    {"titles", {}, {"title.png", "quit.png"}, {}, {"shop.png"}},
    {"level-up", {}, {"t_bg.png", "bg_title_0.png"}, {}, {"menu_button.png"}},
    {"union-guide-refresh", {}, {}, {"clickRefreshItem", "canPutStarsHehe"}, kUnionBars},
    {"union-guide-tray", {}, {}, {"oneCanUse", "UsedStars", "refreshSuccess", "canPutStars"}, kUnionBars},
    {"union-guide-fill", {}, {}, {"UnitemGuide1", "UnitemGuide2"}, kUnionBars},
    {"puzzle-play", brushATopRowPiece, {"color_bg.png"}, {}, {"option_button.png", "hammer.png", "undo.png"}},
};

/// Pictures have transparent rims of a few points.
bool coversWhole(const Rect& outer, const Rect& inner) {
    constexpr float kRim = 4;
    const Rect widened{outer.origin - Vec2{kRim, kRim},
                       {outer.size.width + 2 * kRim, outer.size.height + 2 * kRim}};
    return widened.intersection(inner) == inner;
}

class Layout : public GameTest, public testing::WithParamInterface<Look> {};

TEST_P(Layout, APopUpLiesOverNoButtonOfTheScreenBelowInPart) {
    launch.size = std::get<0>(GetParam());
    launch.language = std::get<1>(GetParam());
    for (const Layering& layering : kLayerings) {
        SCOPED_TRACE(layering.screen);
        play([&](Player& player) {
            player.open(layering.screen);
            if (layering.setUp) layering.setUp(player);
            std::vector<std::string> over = layering.over;
            for (const std::string& key : layering.overTexts) over.push_back(localized(key));
            for (const std::string& name : over) {
                const Node* top = player.find(name);
                ASSERT_TRUE(top) << name;
                for (const std::string& below : layering.below) {
                    const std::vector<Node*> nodes = findAll(player, below);
                    EXPECT_THAT(nodes, testing::Not(testing::IsEmpty())) << below;
                    for (const Node* node : nodes) {
                        const Rect box = node->worldBox();
                        EXPECT_TRUE(!top->worldBox().intersects(box) || coversWhole(top->worldBox(), box))
                            << name << " lies over part of " << below;
                    }
                }
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndLanguages, Layout,
    testing::Combine(testing::Values(desktop::PixelSize{640, 960}, desktop::PixelSize{720, 1280}),
                     testing::Values(DeviceLanguage::English, DeviceLanguage::ChineseMainland)));

}  // namespace
