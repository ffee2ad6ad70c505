/*
 * Drives missions from the catalogue through counted events to the paid award, and checks which
 * catalogue is used when files are damaged or downloads arrive. Missions are off at the start of a
 * game, so tests call switchOn inside each play before they look at tasks. Progress lives in
 * actived.json and a downloaded catalogue in mission_ios.json, both in the saves, which is how one
 * play affects the next.
 */
#include "rewards/missions/MissionLayer.h"
#include "tests/rewards/RewardsGame.h"

namespace {

// Only two of the three entries become tasks, as group 7 has no row. The first is met by popping
// five reds, and its escaped quotes test that a description survives being saved and read back.
constexpr std::string_view kCatalogue = R"({"version": 3, "data": [
    {"group": 0, "type": 1, "sub": 1, "amount": 5, "award": 4, "desc": "Pop \"five\" reds"},
    {"group": 2, "type": 2, "sub": 0, "amount": 9, "award": 8, "desc": "Clear nine"},
    {"group": 7, "type": 6, "sub": 0, "amount": 1, "award": 1, "desc": "Ignored"}]})";

class Missions : public RewardsGame {
protected:
    static AchievementManager& missions() { return *Singleton<AchievementManager>::get(); }

    // The flag is cleared before load, and both are needed again after every restart.
    static AchievementManager::Tasks switchOn() {
        missions().disabled = false;
        missions().load();
        return missions().getActiveAchievements(false);
    }

    // Reports the event directly, without a board. Subtype 1 matches the first task of kCatalogue.
    static void popReds(int count) { AchievementManager::AddEvent(AchievementType::StarsPopped, count, 1); }
};

TEST_F(Missions, StaySilentUnlessSwitchedOn) {
    resumeWith({.board = {"RRRRRGG"}}, [](Player& player) {
        player.tap(at(0, 0));
        player.wait(2);
        EXPECT_TRUE(missions().getActiveAchievements(true).empty());
    });
    // While switched off, a pop must not even create the progress file.
    EXPECT_FALSE(saves.has("actived.json"));
}

TEST_F(Missions, AFinishedTaskOpensTheDialogAndPaysOnce) {
    saves.write("mission_ios.json", kCatalogue);
    resumeWith({.board = {"RRRRRGG"}}, [](Player& player) {
        EXPECT_EQ(switchOn().size(), 2U);
        player.tap(at(0, 0));
        player.waitFor("5/5");
        settle(player);
        // Claims the award. The tap after it lands on the claimed button and must pay nothing, so
        // the total below is 4 and not 8.
        player.tap("enable_mission.png");
        player.tap("already_mission.png");
        player.tap("text_know.png");
        EXPECT_FALSE(hub().inputLocked);
    });
    expectEarnedAfterRestart(4, [](Player&) {
        const auto tasks = switchOn();
        EXPECT_EQ(tasks.at(0)->goal.desc, "Pop \"five\" reds");
        EXPECT_TRUE(tasks.at(0)->isget);
    });
}

TEST_F(Missions, AreDrawnOnceADay) {
    saves.write("mission_ios.json", kCatalogue);
    const auto expectProgress = [&](std::int64_t later, int before) {
        play({.clock = Launch::kUsualClock + later, .greetings = true}, [&](Player&) {
            EXPECT_EQ(switchOn().at(0)->complete, before);
            popReds(2);
            EXPECT_EQ(missions().getActiveAchievements(false).at(0)->complete, before + 2);
        });
    };
    // The first run goes from 0 to 2. A minute later the 2 are still there and become 4. A day
    // later new tasks are drawn and the count starts at 0.
    expectProgress(0, 0);
    expectProgress(60, 2);
    expectProgress(Launch::kDay, 0);
}

TEST_F(Missions, RefreshingAsksBeforeDroppingAnAwardAndGrowsDearer) {
    saves.write("mission_ios.json", kCatalogue);
    play([](Player& player) {
        switchOn();
        // Finishes the first task without claiming it, so the refresh has an award to lose and
        // asks first. Cancelling costs nothing.
        popReds(5);
        player.wait(1);
        player.tap("btn_refresh.png");
        player.tap("text_canel.png");
        EXPECT_EQ(earned(), 0);
        player.tap("btn_refresh.png");
        player.tap("text_continue_refresh.png");
        EXPECT_TRUE(player.sees("0/5"));
        EXPECT_TRUE(player.sees("New tasks for 8 lucky stars"));
        // No finished award is at stake now, so these three go through without a question.
        for (int refresh = 0; refresh < 3; ++refresh) player.tap("btn_refresh.png");
        // The price climbs from 5 to 8 and stops at 10, which makes 33 in all. The dropped award
        // of 4 is not in the sum.
        EXPECT_EQ(earned(), -(5 + 8 + 10 + 10));

        // One star short of the price of 10, so the refresh must not happen and the balance must
        // not go negative.
        hub().luckyStars = 9;
        player.tap("btn_refresh.png");
        EXPECT_EQ(hub().luckyStars, 9);
    });
}

TEST_F(Missions, ABrokenTaskFileIsKeptAsideAndTheGamesOwnCatalogueFillsEveryRow) {
    // Cut off in the middle of the JSON. The bytes must be moved to a .corrupt file before new
    // tasks are written under the old name.
    saves.write("actived.json", "[{");
    play([](Player&) {
        EXPECT_EQ(switchOn().size(), 3U);
        EXPECT_EQ(missions().getActiveAchievements(false).size(), 3U);
    });
    EXPECT_EQ(saves.read("actived.json.corrupt"), "[{");
    EXPECT_TRUE(saves.read("actived.json").starts_with("[{\""));
}

TEST_F(Missions, ADownloadedCatalogueThatCannotBeReadGivesWayToTheShippedOne) {
    // A directory under the catalogue's name exists but cannot be read as a file.
    std::filesystem::create_directory(saves / "mission_ios.json");
    play([](Player&) {
        switchOn();
        const int shipped = jsonInt(readJson("mission_ios.json"), "version");
        // Two versions of 0 would match without proving anything, as 0 also stands for no
        // catalogue read.
        ASSERT_GT(shipped, 0);
        EXPECT_EQ(missions().catalogueVersion(), shipped);
    });
}

TEST_F(Missions, OnlyANewerCatalogueIsStored) {
    play([&](Player& player) {
        switchOn();
        ConfigManager::getInstance()->missionVersion = 3;
        // The good catalogue has to come last: once it is stored, the file is no longer empty, as
        // the two rejected replies expect it to be.
        for (const std::string_view reply : {std::string_view("<html>"), {R"({"version": 1})"}, kCatalogue}) {
            LoopbackServer server;
            server.serve("/public/static/mission2_ios.json", std::string(reply));
            configureFrom(server, player);
            EXPECT_EQ(saves.read("mission_ios.json"), reply == kCatalogue ? reply : "");
        }
    });
}

TEST_F(Missions, ADamagedDownloadedCatalogueIsKeptAsideWhenANewerOneComes) {
    // The version at the front is still legible, but the text breaks off after it. Nothing may be
    // used from such a file, so the version counts as 0 and not 2.
    const std::string damaged = R"({"version": 2, "da)";
    saves.write("mission_ios.json", damaged);
    play([&](Player& player) {
        switchOn();
        EXPECT_EQ(missions().catalogueVersion(), 0) << "nothing of it is taken";
        ConfigManager::getInstance()->missionVersion = 3;
        LoopbackServer server;
        server.serve("/public/static/mission2_ios.json", std::string(kCatalogue));
        configureFrom(server, player);
    });
    EXPECT_EQ(saves.read("mission_ios.json"), kCatalogue);
    EXPECT_EQ(saves.read("mission_ios.json.corrupt"), damaged);
}

}  // namespace
