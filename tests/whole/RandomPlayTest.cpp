// KELVARA_SEED and KELVARA_ROUNDS turn this short run into a long one; see docs/testing.md.

#include <cstdio>
#include <cstdlib>

#include "tests/support/GameTest.h"
#include "tests/whole/RandomPlayer.h"

namespace {

constexpr double kRoundSeconds = 120;
constexpr double kPatienceSeconds = 1800;
/// The services and the star batch that do not exist yet on the first menu.
constexpr int kMadeOnFirstUse = 8;

int fromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : usual;
}

Launch launchFor(int seed) {
    constexpr std::array kLanguages{DeviceLanguage::English, DeviceLanguage::ChineseMainland,
                                    DeviceLanguage::ChineseElsewhere};
    constexpr std::array<desktop::PixelSize, 4> kSizes{{{640, 960}, {720, 1280}, {1080, 2340}, {1536, 2048}}};
    return {.size = kSizes[seed % kSizes.size()],
            .language = kLanguages[seed % kLanguages.size()],
            .clock = Launch::kUsualClock + seed,
            .videos = seed % 7 != 0};
}

/// The parameter is the screen at which every round begins.
class RandomPlay : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(RandomPlay, BreaksNothingAndAlwaysFindsTheWayBack) {
    const int seed = fromEnvironment("KELVARA_SEED", 1);
    const int rounds = fromEnvironment("KELVARA_ROUNDS", 2);
    launch = launchFor(seed);
    for (const int run : {0, 1}) {
        play([&](Player& player) {
            RandomPlayer someone(player, 2 * seed + run);
            const int objectsAtStart = Object::liveCount();
            for (int round = 0; round < rounds; ++round) {
                SCOPED_TRACE(fmt::format("seed {}, run {}, round {}", seed, run, round));
                player.open(GetParam());
                someone.playFor(kRoundSeconds);
                ASSERT_TRUE(someone.findMainMenu(kPatienceSeconds)) << testing::PrintToString(player.texts());
                EXPECT_LE(Object::liveCount(), objectsAtStart + kMadeOnFirstUse);
            }
            // The long run adds these up.
            std::printf("game time: %.0f s (seed %d, run %d)\n", player.secondsPlayed(), seed, run);
        });
        launch.clock += Launch::kDay;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomPlay,
                         testing::Values("classic-play", "stage-play", "puzzle-play", "links-levels",
                                         "titles"));

}  // namespace
