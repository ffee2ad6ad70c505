// Each file that the game reads, far longer than any it writes or ships: its length is looked at before it
// is read, so the game starts and plays in the memory that it needs without the file.

#include <sys/resource.h>

#include "classic/hub/MainLayer.h"
#include "tests/support/GameTest.h"
#include "tests/whole/RandomPlayer.h"

namespace {

struct File {
    const char* name;
    /// Screens that read it, besides the hub.
    std::vector<const char*> screens;
};

const std::vector<File> kFiles{
    {"save_1.dat", {"classic-play"}},
    {"save.dat", {"classic-play"}},
    {"hiscore.txt", {"classic-play"}},
    {"save_act1.dat", {"classic-play"}},
    {"saveStageHS.dat", {"stage-select", "stage-play"}},
    {"e_save.dat", {"stage-select", "stage-play"}},
    {"advManager.json", {"free-stars", "classic-play"}},
    {"mission_ios.json", {"missions"}},
    {"actived.json", {"missions"}},
    {"challenge_ios.json", {"events-challenges"}},
    {"starsavedata.json", {"union-start", "union-play"}},
    {"newguide.json", {"union-play"}},
    {"Tasks.json", {"invitation"}},
    {"stageData.csv", {"stage-select", "stage-play"}},
};

void PrintTo(const File& file, std::ostream* out) {
    *out << file.name;
}

/// A hole in the file system: it costs no disk, and reads as zeros.
constexpr std::uintmax_t kHugeLength = std::uintmax_t{512} << 20;
/// What the game may grow by on such a file: much less than reading it whole would take.
constexpr long kLeewayKilobytes = 64 << 10;

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class LongFiles : public GameTest, public testing::WithParamInterface<File> {
protected:
    /// The peak memory of a launch that plays through the screens that read the file.
    long peakThroughScreens() {
        play([&](Player& player) {
            RandomPlayer someone(player, 1);
            for (const char* screen : GetParam().screens) {
                SCOPED_TRACE(screen);
                player.open(screen);
                someone.playFor(2);
                // Taken before the way back, where the random player may wander far.
                remember("peak", std::to_string(peakKilobytes()));
                ASSERT_TRUE(someone.findMainMenu(600));
            }
        });
        return std::stol(recall("peak"));
    }
};

TEST_P(LongFiles, AreRefusedBeforeTheyAreRead) {
    // Damaged in both runs, so that both show the same toast where it is kept aside.
    saves.write(GetParam().name, "x");
    const long usual = peakThroughScreens();
    saves.write(GetParam().name, "");
    std::filesystem::resize_file(saves / GetParam().name, kHugeLength);
    EXPECT_LT(peakThroughScreens(), usual + kLeewayKilobytes);
}

INSTANTIATE_TEST_SUITE_P(EachFile, LongFiles, testing::ValuesIn(kFiles), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, '.', '_');
    return name;
});

}  // namespace
