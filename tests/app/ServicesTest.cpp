/*
 * Checks the state that the app's services keep between launches: the pacing of ads, the sound
 * switch and the versions of downloaded configuration. Each `withoutGame` block stands for a
 * launch of its own over the same saves folder, so a later block sees only what an earlier one has
 * stored. The pacing tests move the clock or the stored time instead of waiting.
 */
#include "app/ConfigManager.h"
#include "app/SoundManager.h"
#include "app/ads/AdvManager.h"
#include "classic/hub/MainLayer.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;
using AdPacing = GameTest;
using Services = GameTest;

TEST_F(AdPacing, CountersLastUntilTheDayAfterTheLastFreeVideo) {
    withoutGame([] {
        AdvManager pacing;
        // Two different values in two fields, so that a mix-up of the similar names would show in
        // the file.
        pacing.puzzleAdvStage = 1;
        pacing.endLessVideoStage = 7;
        // Sets `videoPolling` to 0, stamps `oldTime` with the clock and saves the counters.
        pacing.resetVideoPolling();
    });
    // The whole text is compared, so the order of the fields and their uneven spelling are part of
    // the format.
    EXPECT_EQ(
        saves.read("advManager.json"),
        R"({"starPolling":0,"endlessPolling":0,"starAdvStage":0,"endLessAdvStage":0,"oldTime":1715774400,)"
        R"("videoPolling":0,"endLessVideoStage":7,"puzzleVideoStage":0,"puzzlePolling":0,"puzzleAdvStage":1})");
    withoutGame([] { EXPECT_EQ(AdvManager().puzzleAdvStage, 1); });
    launch.clock += Launch::kDay;
    withoutGame([] {
        EXPECT_EQ(AdvManager().puzzleAdvStage, 0);
        // A fresh start is -1, which differs from the 0 that a reset stores.
        EXPECT_EQ(AdvManager().videoPolling, -1);
    });
}

TEST_F(AdPacing, TheCoolDownComparesOneFieldOfTheClock) {
    withoutGame([] {
        AdvManager pacing;
        // Step 0 looks at the minutes of the time waited: 300 seconds is 0:05:00 and passes, but
        // 3600 is 1:00:00, whose minutes are 0, and is refused. Step 2 looks at the hours, so 7199
        // seconds, or 1:59:59, is one second short. Step 4 still refuses after 20,000 seconds,
        // which is 5:33:20.
        for (const auto& [step, waited, allowed] : {std::tuple{0, 299, false},
                                                    {0, 300, true},
                                                    {0, 3600, false},
                                                    {1, 240, true},
                                                    {2, 7199, false},
                                                    {2, 7200, true},
                                                    {4, 20'000, false}}) {
            pacing.videoPolling = step;
            pacing.oldTime = wallClock() - waited;
            EXPECT_EQ(pacing.isGetAward(), allowed) << step << " after " << waited;
        }
    });
}

TEST_F(AdPacing, AFileOfTheWrongShapeCountsAsNone) {
    // A list instead of an object, a text that breaks off, a string in a number's place and a
    // number out of range. In the last two the time is still of the same day, so it is the bad
    // field that voids the file. In the third the good `videoPolling` of 2 is dropped with the
    // rest.
    for (const char* text : {"[1]", "{", R"({"oldTime":1715774400,"videoPolling":2,"starPolling":"x"})",
                             R"({"oldTime":1715774400,"videoPolling":-9})"}) {
        saves.write("advManager.json", text);
        withoutGame([&] { EXPECT_EQ(AdvManager().videoPolling, -1) << text; });
    }
}

TEST_F(Services, TheSoundSwitchSilencesAtOnceAndAfterARestart) {
    const auto playedBy = [](const std::function<void(SoundManager&)>& use) {
        std::vector<std::string> played;
        audio::setEffectObserver([&](std::string_view path, float) { played.emplace_back(path); });
        SoundManager::sharedManager()->loadSounds();
        use(*SoundManager::sharedManager());
        // The observer refers to the local `played`, so it must be gone before this returns.
        audio::setEffectObserver({});
        return played;
    };
    withoutGame([&] {
        const auto played = playedBy([](SoundManager& sounds) {
            sounds.playSound(Sound::Pop);
            sounds.playSound(Sound{4});
            sounds.setIsSoundOn(false);
            // Comes after the switch, so it must leave no path in the list.
            sounds.playSound(Sound::Button);
        });
        EXPECT_THAT(played, ElementsAre("Sounds/kelvara.mp3"));
        settings::setBool("isFirstPlay", true);
        // Puts the settings on disk, where the second launch finds the switch still off.
        settings::flush();
    });
    withoutGame(
        [&] { EXPECT_TRUE(playedBy([](SoundManager& sounds) { sounds.playSound(Sound::Pop); }).empty()); });
}

TEST_F(Services, AFinishedDownloadSavesItsVersionAtTheNextFrame) {
    play([](Player& player) {
        // Stands in for a download: the new version and the finished status are set by hand, and
        // the next frame must store the one and clear the other.
        ConfigManager::getInstance()->versions[ConfigManager::kChallengeList] = 4;
        ConfigManager::_checkStatus[ConfigManager::kChallengeList] = ConfigManager::Download::Finished;
        player.step();
        EXPECT_EQ(ConfigManager::_checkStatus[ConfigManager::kChallengeList], ConfigManager::Download::Idle);
    });
    // Read in a second launch, so the version must have reached the disk. The key's spelling is
    // the stored one.
    withoutGame([] { EXPECT_EQ(settings::getInt("challengver"), 4); });
}

TEST_F(Services, TestModeUsesTheTestServer) {
    withoutGame([] {
        EXPECT_EQ(ConfigManager().getServerAddr("a.json", "static/"),
                  "https://config.kelvara.invalid/static/a.json");
        // A static switch: it holds for each `ConfigManager` made from here on, until something
        // sets it back.
        MainLayer::isTest = true;
        EXPECT_EQ(ConfigManager().getServerAddr("getSlots"), "http://127.0.0.1:4001/getSlots");
    });
}

}  // namespace
