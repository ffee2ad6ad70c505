// Numbers that the game reads back from its settings, at values that play never writes: below nothing, the
// ends of an int, beyond an int, and no number at all. Each is read within the range that play can reach,
// so the screens that show it show no negative number, and no sum overflows on the way (the sanitizers
// would end the game).

#include <charconv>
#include <regex>

#include "classic/hub/MainLayer.h"
#include "puzzle/select/puzzleManager.h"
#include "tests/support/GameTest.h"
#include "tests/whole/RandomPlayer.h"

namespace {

const std::vector<std::string> kHostileNumbers{"-3", "-2147483648", "2147483647", "99999999999", "many"};

struct Counter {
    const char* key;
    /// Screens that show or use it, besides the hub.
    std::vector<const char*> screens;
    /// What play does with it, beyond showing it.
    std::function<void()> use = [] {};
};

void winAPuzzle() {
    puzzleManager::getInstance()->passStage(1);
}

void useEachProp() {
    for (int kind = kPropHammer; kind <= kPropLastKind; ++kind) {
        g_mainLayer->addProp(static_cast<PROPTYPE>(kind), 1);
        g_mainLayer->removeProp(static_cast<PROPTYPE>(kind), 2);
    }
}

const std::vector<Counter> kCounters{
    {"luckystars", {"shop", "classic-play"}, useEachProp},
    {"pack_1", {"classic-play"}, useEachProp},
    {"pack_2", {"classic-play"}},
    {"pack_10", {"union-play"}, useEachProp},
    {"PromptNum", {"links-levels"}},
    {"allowFlyStage", {"classic-play"}},
    {"refreshConut", {"missions"}},
    {"kPromptCount", {"links-levels"}},
    {"weather_p_count", {"union-play"}},
    {"click_diandian_count", {"union-play"}},
    {"tianchong_props_count", {"union-play"}},
    {"e_hiScore", {"stage-select", "stage-play"}},
    {"unLockStages", {"stage-select"}},
    {"count_oldstars", {"stage-select"}},
    {"eazyComplete", {"modes-hub", "puzzle-select"}},
    {"hardComplete", {"modes-hub", "puzzle-select"}},
    {"awardStarsPuzzle", {"puzzle-select", "puzzle-exchange"}, winAPuzzle},
    {"profile_level", {"level", "classic-play"}},
    {"profile_exp", {"level", "classic-play"}},
    {"total_login_days", {"daily-login"}},
    {"total_award_days", {"daily-login"}},
};

void PrintTo(const Counter& counter, std::ostream* out) {
    *out << counter.key;
}

/// A minus sign just before a digit, and not between two numbers as in a range.
bool showsNegativeNumber(const std::string& text) {
    static const std::regex kNegative(R"((^|[^0-9A-Za-z])-[0-9])");
    return std::regex_search(text, kNegative);
}

void expectNoNegativeNumber(const Player& player) {
    for (const std::string& text : player.texts()) EXPECT_FALSE(showsNegativeNumber(text)) << text;
}

class HostileCounters : public GameTest,
                        public testing::WithParamInterface<std::tuple<Counter, std::string>> {};

TEST_P(HostileCounters, AreReadWithinTheRangeOfPlay) {
    const auto& [counter, number] = GetParam();
    // Stored as play stores a count where it fits in an int, else as text.
    int whole = 0;
    const char* end = number.data() + number.size();
    const auto parsed = std::from_chars(number.data(), end, whole);
    parsed.ec == std::errc{} && parsed.ptr == end ? plant(counter.key, whole) : plant(counter.key, number);
    play([&](Player& player) {
        expectNoNegativeNumber(player);
        RandomPlayer someone(player, 1);
        for (const char* screen : counter.screens) {
            SCOPED_TRACE(screen);
            player.open(screen);
            player.wait(1);
            expectNoNegativeNumber(player);
            counter.use();
            someone.playFor(3);
            expectNoNegativeNumber(player);
            ASSERT_TRUE(someone.findMainMenu(600));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EachCounter, HostileCounters,
                         testing::Combine(testing::ValuesIn(kCounters), testing::ValuesIn(kHostileNumbers)),
                         [](const auto& info) {
                             std::string name =
                                 fmt::format("{}_{}", std::get<0>(info.param).key, std::get<1>(info.param));
                             std::ranges::replace(name, '-', 'm');
                             return name;
                         });

}  // namespace
