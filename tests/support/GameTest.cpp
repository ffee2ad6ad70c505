/*
 * Launches the game, or only its services, in a child process for a test. `inGameProcess` is the
 * common path: it sets the time zone, opens the folders, stores the planted settings and then
 * hands over to the body. What lasts from one launch to the next lies in the fixture's folders,
 * not in memory.
 */
#include "tests/support/GameTest.h"

#include <cstdlib>
#include <ctime>

#include "classic/hub/MainLayer.h"
#include "desktop/Folders.h"
#include "engine/io/Settings.h"
#include "engine/io/Writer.h"
#include "rewards/login/DailyLoginRecoder.h"
#include "rewards/titles/TAchievementManager.h"
#include "tests/support/ChildProcess.h"

namespace {

constexpr double kMenuArrivalSeconds = 2;

desktop::Options optionsFor(const Launch& launch, const std::filesystem::path& dataFolder) {
    return {.size = launch.size,
            .language = launch.language,
            .dataFolder = dataFolder,
            .assetFolder = launch.assets.empty() ? desktop::bundledAssetFolder() : launch.assets,
            .videos = launch.videos,
            .verbose = launch.verbose,
            .clock = launch.clock};
}

void skipGreetings(std::int64_t clock) {
    // Written only if absent, so a later launch keeps what an earlier one stored. The login below
    // is renewed at every launch instead: one a day later stores a time 86,400 seconds later and
    // is also taken as counted.
    if (!settings::has(TAchievementManager::kLockKey))
        settings::setString(TAchievementManager::kLockKey, "0:1");
    settings::setInt64(DailyLoginRecoder::kLastLoginKey, clock + DailyLoginRecoder::kZoneOffset);
}

}  // namespace

void GameTest::play(const Launch& options, const Play& body) {
    inGameProcess(options, [&](const desktop::Options& hostOptions) {
        if (!options.greetings) skipGreetings(options.clock);
        Player player(hostOptions);
        if (!options.fromSplash) {
            // A failure here leaves only this lambda: the body is skipped, and the child's exit
            // code fails the test.
            ASSERT_TRUE(player.waitUntil([] { return director().runningLayer<MainLayer>() != nullptr; }));
            player.wait(kMenuArrivalSeconds);
        }
        body(player);
        if (!options.allowMissing) {
            EXPECT_THAT(missingResources(), testing::IsEmpty());
        }
    });
}

void GameTest::withoutGame(const std::function<void()>& body) {
    inGameProcess(launch, [&](const desktop::Options& options) {
        desktop::DesktopPlatform platform(options, [](const desktop::AnalyticsEvent&) {});
        setPlatform(&platform);
        // This clock stands still: every reading gives the launch's time.
        setWallClock([now = launch.clock] { return now; });
        body();
        // All of this comes before the platform is unset, and that before `platform`, a local, is
        // destroyed.
        drainPool();
        finishWrites();
        settings::close();
        setPlatform(nullptr);
    });
}

// Nothing is stored yet. The copies wait for the child, where the data folder is open, and run in
// the order of planting, so the last value for a key wins.
void GameTest::plant(const std::string& key, int value) {
    plantings_.emplace_back([=] { settings::setInt(key, value); });
}

void GameTest::plant(const std::string& key, const std::string& value) {
    plantings_.emplace_back([=] { settings::setString(key, value); });
}

void GameTest::inGameProcess(const Launch& options,
                             const std::function<void(const desktop::Options&)>& body) {
    inChildProcess([&] {
        setenv("TZ", "UTC", 1);
        tzset();
        const desktop::Options hostOptions = optionsFor(options, saves.path());
        const auto refusal = desktop::openFolders(hostOptions);
        ASSERT_FALSE(refusal) << refusal->words;
        for (const auto& planting : plantings_) planting();
        // The body then opens the settings anew, as a real launch would.
        settings::close();
        body(hostOptions);
    });
    // Cleared here in the parent, since clearing in the child would be lost with it. Each planting
    // thus serves one launch.
    plantings_.clear();
}
