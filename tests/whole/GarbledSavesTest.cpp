// Each plain file that random play writes, as the game wrote it, garbled at places drawn at random, and
// played on until it is saved again: what lay there is still in the folder byte for byte, the player hears of
// it once and in their language if it was set aside, and the other files keep what they hold.

#include "app/text/LanguageUtil.h"
#include "classic/hub/MainLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/Garbling.h"
#include "tests/whole/RandomPlayer.h"

namespace {

namespace fs = std::filesystem;

struct Written {
    const char* name;
    /// Screens that read it and write it.
    std::vector<const char*> screens;
};

const std::vector<Written> kWritten{
    {"save_1.dat", {"classic-play"}},
    {"saveStageHS.dat", {"stage-select", "stage-play"}},
    {"advManager.json", {"stage-play", "classic-play"}},
};

struct Garbling {
    Written file;
    Damage damage;
    unsigned seed;
};

void PrintTo(const Garbling& garbling, std::ostream* out) {
    *out << garbling.file.name << " " << static_cast<int>(garbling.damage) << " " << garbling.seed;
}

/// The plain files of the folder with what each holds; the stores have their own salvage.
std::map<std::string, std::string> plainFilesIn(const TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.find(".db") == std::string::npos) files[name] = folder.read(name);
    }
    return files;
}

/// Said in the log when the player is shown that a save was set aside.
constexpr std::string_view kToldOfLoss = "could not be read whole and is kept aside";

class GarbledSaves : public GameTest, public testing::WithParamInterface<Garbling> {
protected:
    /// Plays through the screens, which saves, and remembers how often the player was told of a loss, and
    /// whether they were told in their own language.
    void playThrough(const Launch& options, const std::vector<const char*>& screens, unsigned seed,
                     double secondsEach) {
        play(options, [&](Player& player) {
            std::atomic<int> told = 0;
            std::atomic<bool> inTheirLanguage = true;
            const std::string text = localized("saveLost");
            setLogSink([&](LogLevel, std::string_view line) {
                if (line.find(kToldOfLoss) == std::string_view::npos) return;
                ++told;
                if (line.find(text) == std::string_view::npos) inTheirLanguage = false;
            });
            ASSERT_TRUE(player.waitUntil([] { return director().runningLayer<MainLayer>() != nullptr; }));
            RandomPlayer(player, seed).playThrough(screens, secondsEach);
            player.wait(5);
            setLogSink({});
            remember("told", std::to_string(told));
            EXPECT_TRUE(inTheirLanguage);
        });
    }
};

TEST_P(GarbledSaves, AreKeptByteForByteAndToldOnceWhenWrittenOver) {
    const auto& [file, damage, seed] = GetParam();
    constexpr std::array kLanguages{DeviceLanguage::English, DeviceLanguage::ChineseMainland,
                                    DeviceLanguage::ChineseElsewhere};
    Launch options = launch;
    options.fromSplash = true;
    options.language = kLanguages[seed % kLanguages.size()];
    // Long enough for every file to be written at least once.
    playThrough(options, file.screens, seed, 20);
    ASSERT_TRUE(saves.has(file.name)) << "play did not write it";
    const std::string damaged = garbled(saves.read(file.name), damage, seed);
    saves.write(file.name, damaged);
    auto others = plainFilesIn(saves);
    others.erase(file.name);

    playThrough(options, file.screens, seed + 1, 5);
    const auto after = plainFilesIn(saves);
    const auto keeps = [&](const auto& entry) { return entry.second == damaged; };
    const auto kept = std::ranges::find_if(after, keeps);
    ASSERT_NE(kept, after.end()) << "what lay in " << file.name << " is gone";
    const bool setAside = kept->first != file.name;
    EXPECT_EQ(recall("told"), setAside ? "1" : "0");
    if (setAside) {
        EXPECT_EQ(kept->first, fmt::format("{}.corrupt", file.name));
    }
    for (const auto& [name, bytes] : others) {
        // Play itself may write them again; what matters is that none was taken for damaged.
        EXPECT_FALSE(after.contains(name + ".corrupt")) << name;
    }
}

std::vector<Garbling> everyGarbling() {
    std::vector<Garbling> garblings;
    for (const Written& file : kWritten) {
        for (const Damage damage : kEveryDamage) {
            for (const unsigned seed : {1U, 2U}) garblings.push_back({file, damage, seed});
        }
    }
    return garblings;
}

std::string caseName(const testing::TestParamInfo<Garbling>& info) {
    constexpr std::array kDamages{"cut", "a_byte_flipped", "random"};
    std::string name = fmt::format("{}_{}_{}", info.param.file.name,
                                   kDamages[static_cast<int>(info.param.damage)], info.param.seed);
    std::ranges::replace(name, '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachFile, GarbledSaves, testing::ValuesIn(everyGarbling()), caseName);

}  // namespace
