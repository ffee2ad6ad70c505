#include <glm/common.hpp>
#include <regex>

#include "app/text/LanguageUtil.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Screens.h"

namespace {

class Tour : public GameTest, public testing::WithParamInterface<DeviceLanguage> {};

TEST_P(Tour, NoScreenLacksAPictureSoundOrText) {
    ASSERT_THAT(drive::listedScreens(), testing::Not(testing::IsEmpty()));
    launch.language = GetParam();
    for (const auto& [screen, opener] : drive::listedScreens()) {
        SCOPED_TRACE(screen);
        play([&](Player& player) {
            player.open(screen);
            for (int second = 0; second < 4; ++second) {
                EXPECT_THAT(director().record(director().getFrameSize()).batches(),
                            testing::Not(testing::IsEmpty()));
                player.wait(1);
            }
        });
    }
}

/// Names the cases after their languages.
std::string languageName(const testing::TestParamInfo<DeviceLanguage>& info) {
    constexpr std::array kNames{"English", "ChineseMainland", "ChineseElsewhere"};
    return kNames.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Languages, Tour,
                         testing::Values(DeviceLanguage::English, DeviceLanguage::ChineseMainland,
                                         DeviceLanguage::ChineseElsewhere),
                         languageName);

/// Where a player taps: a button's middle, and just inside its corners, by this share of its size but no
/// more than a fingertip.
constexpr float kCornerInset = 0.12F;
constexpr float kLargestInset = 6;
/// A screen whose buttons keep acting on the first touch is given up after this many launches.
constexpr int kMostLaunchesAScreen = 80;

struct Target {
    MenuItem* button;
    Vec2 point;
    /// A dimmer or a panel lies over the button there, and must keep the touch from it.
    bool covered = false;
};

/// The picture is a cover or a part of one.
bool isCover(const Node* picture) {
    for (; picture; picture = picture->getParent()) {
        if (picture->coversMenus()) return true;
    }
    return false;
}

std::vector<Target> buttonsOnScreen(const Player& player) {
    std::vector<Target> targets;
    for (MenuItem* button : player.findAll<MenuItem>()) {
        const Rect box = button->worldBox();
        if (!button->isEnabled() || box.size.width <= 0 || box.size.height <= 0) continue;
        const Vec2 inset = glm::min(Vec2{box.size.width, box.size.height} * kCornerInset, kLargestInset);
        for (const Vec2 point : {box.center(), box.origin + inset, Vec2{box.maxX(), box.maxY()} - inset,
                                 Vec2{box.minX() + inset.x, box.maxY() - inset.y},
                                 Vec2{box.maxX() - inset.x, box.minY() + inset.y}}) {
            if (player.buttonOnTopAt(point) == button) {
                targets.push_back({button, point});
            } else if (!player.buttonOnTopAt(point) && isCover(player.pictureOnTopAt(point))) {
                targets.push_back({button, point, true});
            }
        }
    }
    return targets;
}

std::string describe(MenuItem* button) {
    if (!button) return "nothing";
    const Rect box = drive::boxInFrame(*button);
    return fmt::format("\"{}\" at ({:.0f}, {:.0f}) {:.0f}x{:.0f}", drive::nameOf(*button), box.minX(),
                       box.minY(), box.size.width, box.size.height);
}

std::string pixelOf(Vec2 point) {
    const Vec2 pixel = director().sceneToFrame()(point);
    return fmt::format("({:.0f}, {:.0f})", pixel.x, pixel.y);
}

/// A covered button must not answer. One on top that answers nowhere lies under a layer that takes every
/// touch, which is no fault; one that answers at its middle must answer all over.
void expectAnswerAt(Player& player, const Target& target) {
    const Ref<MenuItem> expected = target.button;
    const std::string wanted = describe(expected);
    const Ref<MenuItem> answering = player.buttonAnswering(target.point);
    if (target.covered) {
        Node& cover = *player.pictureOnTopAt(target.point);
        const std::string name = drive::nameOf(cover);
        EXPECT_NE(answering, expected)
            << "a touch at " << pixelOf(target.point) << " on "
            << (name.empty() ? drive::className(cover) : name) << " went to " << wanted << " under it";
        return;
    }
    if (answering == expected) return;
    const Vec2 middle = expected->worldBox().center();
    if (answering || (target.point != middle && player.buttonOnTopAt(middle) == expected &&
                      player.buttonAnswering(middle) == expected)) {
        ADD_FAILURE() << "a touch at " << pixelOf(target.point) << " on " << wanted << " went to "
                      << describe(answering);
    }
}

/// Taps from `first` on, and answers where the next launch goes on, or nothing once every button is done.
std::optional<std::size_t> tapButtons(Player& player, std::size_t first) {
    for (std::size_t next = first;; ++next) {
        const std::vector<Target> targets = buttonsOnScreen(player);
        if (next >= targets.size()) return std::nullopt;
        const std::size_t acted = player.events().buttons.size();
        expectAnswerAt(player, targets[next]);
        // What acted may have changed the screen: the rest are tapped afresh.
        if (player.events().buttons.size() > acted) return next + 1;
    }
}

class TapTour : public Tour {};

TEST_P(TapTour, TheButtonOnTopAnswersATapAnywhereOnItAndNoneThatACoverHides) {
    launch.language = GetParam();
    for (const auto& [screen, opener] : drive::listedScreens()) {
        SCOPED_TRACE(screen);
        remember("next", "0");
        for (int launches = 0; !recall("next").empty(); ++launches) {
            ASSERT_LT(launches, kMostLaunchesAScreen);
            const std::size_t first = std::stoul(recall("next"));
            // A launch that fails before it has gone through ends the screen's round.
            remember("next", "");
            play([&](Player& player) {
                player.open(screen);
                const auto next = tapButtons(player, first);
                remember("next", next ? std::to_string(*next) : "");
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TapTour,
                         testing::Values(DeviceLanguage::English, DeviceLanguage::ChineseMainland),
                         languageName);

/// Each key with the printf conversions of its text, in order.
std::map<std::string, std::string> placeholdersOf(const std::string& file) {
    const std::regex conversion("%[-0-9.l]*[a-zA-Z%]");
    const std::string contents = files::read((desktop::bundledAssetFolder() / file).string()).value();
    std::map<std::string, std::string> found;
    for (const auto& [key, text] : parseTextTable(contents)) {
        std::string& placeholders = found[key];
        for (std::sregex_iterator at(text.begin(), text.end(), conversion), end; at != end; ++at)
            placeholders += at->str();
    }
    EXPECT_EQ(std::ssize(found), std::ranges::count(contents, ';'))
        << file << " has a malformed or repeated entry";
    return found;
}

TEST(LanguageFiles, HoldTheSameKeysWithTheSamePlaceholders) {
    for (const auto& [english, chinese] :
         {std::pair{"Language_English.properties", "Language_CHINA_SIMPLIFIED.properties"},
          {"Language_English.properties", "Language_CHINA_TRADITIONAL.properties"},
          {"flowRes/Language_English.txt", "flowRes/Language_CHINA.txt"},
          {"flowRes/Language_English.txt", "flowRes/Language_CHINA_tra.txt"}}) {
        EXPECT_THAT(placeholdersOf(chinese), testing::ContainerEq(placeholdersOf(english))) << chinese;
    }
}

}  // namespace
