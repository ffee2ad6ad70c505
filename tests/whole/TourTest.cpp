#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <regex>

#include "app/text/LanguageUtil.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenCases.h"

namespace {

using LanguageAndScreen = std::tuple<DeviceLanguage, std::string>;

/// A case a language and a screen.
class Tour : public GameTest, public testing::WithParamInterface<LanguageAndScreen> {
protected:
    void SetUp() override { launch.language = std::get<DeviceLanguage>(GetParam()); }
    const std::string& screen() const { return std::get<std::string>(GetParam()); }
};

TEST(Screens, AreListed) {
    EXPECT_THAT(drive::listedScreens(), testing::Not(testing::IsEmpty()));
}

TEST_P(Tour, LacksNoPictureSoundOrText) {
    play([&](Player& player) {
        player.open(screen());
        for (int second = 0; second < 4; ++second) {
            EXPECT_THAT(director().record(director().getFrameSize()).batches(),
                        testing::Not(testing::IsEmpty()));
            player.wait(1);
        }
    });
}

/// Names the cases after their languages and screens.
std::string caseNameOf(const testing::TestParamInfo<LanguageAndScreen>& info) {
    constexpr std::array kLanguages{"English", "ChineseMainland", "ChineseElsewhere"};
    const auto& [language, screen] = info.param;
    return fmt::format("{}_{}", kLanguages.at(static_cast<std::size_t>(language)), caseName(screen));
}

INSTANTIATE_TEST_SUITE_P(Languages, Tour,
                         testing::Combine(testing::Values(DeviceLanguage::English,
                                                          DeviceLanguage::ChineseMainland,
                                                          DeviceLanguage::ChineseElsewhere),
                                          testing::ValuesIn(screenNames())),
                         caseNameOf);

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

/// The node is the other or holds it.
bool holds(const Node& holder, const Node& node) {
    for (const Node* inside = &node; inside; inside = inside->getParent()) {
        if (inside == &holder) return true;
    }
    return false;
}

/// A guide's highlight around a button, or a copy of its picture, lies about the button's middle: it lets
/// the touch through to the button.
constexpr float kHighlightOffMiddle = 2;

/// The picture drawn over the button belongs to a pop-up: to a cover, or to a layer put up over the button's
/// own, such as a dimmer or a panel's layer, whatever that layer does with touches. A picture of the button's
/// own layer, such as a badge at its corner, is none.
bool coversButton(const Node& picture, const MenuItem& button) {
    if (glm::distance(picture.worldBox().center(), button.worldBox().center()) <= kHighlightOffMiddle)
        return false;
    for (const Node* part = &picture; part && !holds(*part, button); part = part->getParent()) {
        const bool layer = dynamic_cast<const Layer*>(part) && !dynamic_cast<const Scene*>(part);
        if (part->coversMenus() || layer) return true;
    }
    return false;
}

/// A cover drawn after the button lies over the point, whether or not it shows anything there.
bool coverDrawnOver(const std::vector<Node*>& shown, const MenuItem& button, Vec2 point) {
    bool passed = false;
    for (const Node* node : shown) {
        passed = passed || node == &button;
        if (passed && node->coversMenus() && node->containsWorldPoint(point) && node->isShownAt(point))
            return true;
    }
    return false;
}

std::vector<Target> buttonsOnScreen(const Player& player) {
    std::vector<Target> targets;
    const std::vector<Node*> shown = drive::visibleNodes();
    for (MenuItem* button : player.findAll<MenuItem>()) {
        const Rect box = button->worldBox();
        if (!button->isEnabled() || box.size.width <= 0 || box.size.height <= 0) continue;
        const Vec2 inset = glm::min(Vec2{box.size.width, box.size.height} * kCornerInset, kLargestInset);
        for (const Vec2 point : {box.center(), box.origin + inset, Vec2{box.maxX(), box.maxY()} - inset,
                                 Vec2{box.minX() + inset.x, box.maxY() - inset.y},
                                 Vec2{box.maxX() - inset.x, box.minY() + inset.y}}) {
            Node* const picture = Player::pictureOnTopAt(shown, point);
            const MenuItem* onTop = Player::buttonOf(picture);
            if (onTop && onTop != button) continue;
            const bool covered = coverDrawnOver(shown, *button, point) ||
                                 (!onTop && picture && coversButton(*picture, *button));
            if (onTop || covered) targets.push_back({button, point, covered});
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
        Node* cover = player.pictureOnTopAt(target.point);
        std::string name = cover ? drive::nameOf(*cover) : "";
        if (name.empty()) name = cover ? drive::className(*cover) : "a cover that shows nothing there";
        EXPECT_NE(answering, expected) << "a touch at " << pixelOf(target.point) << " on " << name
                                       << " went to " << wanted << " under it";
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
    remember("next", "0");
    for (int launches = 0; !recall("next").empty(); ++launches) {
        ASSERT_LT(launches, kMostLaunchesAScreen);
        const std::size_t first = std::stoul(recall("next"));
        // A launch that fails before it has gone through ends the round.
        remember("next", "");
        play([&](Player& player) {
            player.open(screen());
            settleScreen(player);
            const auto next = tapButtons(player, first);
            remember("next", next ? std::to_string(*next) : "");
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TapTour,
                         testing::Combine(testing::Values(DeviceLanguage::English,
                                                          DeviceLanguage::ChineseMainland),
                                          testing::ValuesIn(screenNames())),
                         caseNameOf);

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
