/*
 * Checks the slot machine's offers and awards through the Solts singleton, whose rows are kept in
 * the database file Solts.db. Rows get in by direct inserts, from the built-in test file or from a
 * reply that a loopback server gives. What one withoutGame block writes is expected again in the
 * next, so a test with two blocks also shows what was stored. The reply tests share one fixture
 * step that puts the download's state back, asks the server once and tells from that state whether
 * the reply was taken.
 */
#include <sys/resource.h>

#include "rewards/slots/Solts.h"
#include "tests/rewards/RewardsGame.h"

using testing::ElementsAre;

namespace {

constexpr std::int64_t kNow = Launch::kUsualClock;

class SlotStore : public RewardsGame {
protected:
    static Solts& store() { return *Solts::GetInstance(); }
    static ConfigManager::Download& status() { return ConfigManager::_checkStatus[ConfigManager::kSlotData]; }

    /// Answers whether the download counts as done.
    static bool downloadFrom(const std::string& reply, Player& player, int httpStatus = 200) {
        // The server lives only as long as this call, so the download has to be over before it
        // returns.
        LoopbackServer server;
        server.serve("/getSlots", reply, httpStatus);
        // An earlier call may have left another state. From Wanted, configuring is expected to
        // reach Running before download() is called.
        status() = ConfigManager::Download::Wanted;
        configureFrom(server, player);
        EXPECT_EQ(status(), ConfigManager::Download::Running);
        // These three come back in the expected request as channel, game_id and dataVersion, so
        // they are set before download() builds it.
        MainLayer::_channelID = "store";
        MainLayer::_clientType = "phone";
        MainLayer::_clientVersion = "7";
        store().download();
        awaitJobs();
        player.wait(0.1);
        EXPECT_THAT(server.requests(), ElementsAre("/getSlots?channel=store&game_id=phone&dataVersion=7"));
        // Running after the answer has been handled means that the reply was turned down.
        return status() != ConfigManager::Download::Running;
    }
};

TEST_F(SlotStore, OnlyTheChineseMenuOpensIt) {
    play([](Player&) {});
    EXPECT_FALSE(saves.has("Solts.db"));
    play({.language = DeviceLanguage::ChineseMainland}, [](Player&) {});
    EXPECT_TRUE(saves.has("Solts.db"));
}

TEST_F(SlotStore, OffersNothingWhenItCannotBeOpened) {
    // A file below this path makes Solts.db a folder, so no database can be opened there.
    saves.write("Solts.db/in-the-way", "");
    withoutGame([] {
        store().loadTestFile();
        EXPECT_FALSE(store().getSoltData(0).valid);
        EXPECT_EQ(store().getAward(), Solts::AwardItem{});
    });
}

TEST_F(SlotStore, AnOfferLastsInsideItsWindowUntilItsUsesAreTaken) {
    withoutGame([] {
        store().db_insertSolt(2, 0, 9, true, kNow - 1, kNow + 1);
        // Both ends of the window are outside it: this offer begins exactly now and the next one
        // ends exactly now, and neither is valid.
        store().db_insertSolt(2, 1, 0, false, kNow, kNow + 1);
        store().db_insertSolt(2, 2, 0, false, kNow - 1, kNow);
        EXPECT_TRUE(store().getSoltData(0).isDouble);
        EXPECT_FALSE(store().getSoltData(1).valid);
        EXPECT_FALSE(store().getSoltData(2).valid);
        EXPECT_EQ(store().getSoltData(0).stars, 9);
        store().finishOnce(0);
    });
    withoutGame([] {
        EXPECT_EQ(store().getSoltData(0).complete, 1);
        // Puts 2 of 2 uses into the table behind the store's back. The offer already read still
        // counts 1, so it stays valid until finishOnce takes it to 2.
        store().db_updateSolt(0, 2);
        EXPECT_TRUE(store().getSoltData(0).valid) << "the menu's offers are not read every time";
        store().finishOnce(0);
        EXPECT_FALSE(store().getSoltData(0).valid);
    });
}

TEST_F(SlotStore, DrawsFollowTheWeights) {
    withoutGame([] {
        for (const int weight : {5, 0, -2, 3}) store().db_insertAward(0, 1, weight);
        std::map<int, int> drawsByWeight;
        for (int i = 0; i < 4000; ++i) ++drawsByWeight[store().getAward().weight];
        // Checked before the lookups below, because operator[] would add a missing key. Two keys
        // mean that the weights 0 and -2 were never drawn.
        EXPECT_EQ(drawsByWeight.size(), 2U);
        // The positive weights add up to 8, so 4000 draws give about 4000 * 5 / 8 = 2500 and 4000
        // * 3 / 8 = 1500. The leeway of 200 is more than six standard deviations.
        EXPECT_NEAR(drawsByWeight[5], 2500, 200);
        EXPECT_NEAR(drawsByWeight[3], 1500, 200);
    });
    withoutGame([] {
        // Brings the plain sum to 5 + 0 - 2 + 3 - 6 = 0. Nothing is drawn then, although two
        // weights are still positive.
        store().db_insertAward(0, 1, -6);
        EXPECT_EQ(store().getAward(), Solts::AwardItem{});
    });
}

TEST_F(SlotStore, HeavyWeightsAreDrawnWithoutAPoolOfThem) {
    withoutGame([] {
        const auto peakKilobytes = [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return usage.ru_maxrss;
        };
        constexpr int kHeavy = 1'000'000;
        constexpr long kLeewayKilobytes = 16 << 10;
        for (int award = 0; award < 16; ++award) store().db_insertAward(0, award, kHeavy);
        // The peak never falls, so it is read after the inserts to leave their cost out. A pool
        // with one int for each unit of weight would hold 16 million of them, about 64 MB against
        // a leeway of 16 MB.
        const long before = peakKilobytes();
        EXPECT_EQ(store().getAward().weight, kHeavy);
        EXPECT_LT(peakKilobytes(), before + kLeewayKilobytes);
    });
}

TEST_F(SlotStore, OnlyAValidReplyReplacesTheRows) {
    play([](Player& player) {
        store().loadTestFile();
        const Solts::Awards usual = store().db_queryAward();
        ASSERT_FALSE(usual.empty());
        for (const char* broken : {"<html>", "{}", "[1]", R"({"error": 1})", R"({"slots": [3]})"}) {
            EXPECT_FALSE(downloadFrom(broken, player)) << broken;
            EXPECT_TRUE(store().getSoltData(1).valid) << broken;
        }
        const char* reply = R"({"award": [{"type": 2, "number": 4, "weight": 1}], "slots": [
            {"times": 1, "pos": 0, "stars": 7, "doubel": true, "begin": "2024-5-15-0-0", "end": "2024-5-16-0-0"}]})";
        // A good body with status 500 is refused too, and offer 0 is still the one from the test
        // file.
        EXPECT_FALSE(downloadFrom(reply, player, 500));
        EXPECT_FALSE(store().getSoltData(0).isDouble);

        EXPECT_TRUE(downloadFrom(reply, player));
        const Solts::SoltsData offer = store().getSoltData(0);
        EXPECT_TRUE(offer.valid && offer.isDouble);
        EXPECT_EQ(std::tuple(offer.stars, offer.award.type, offer.award.number), std::tuple(7, 2, 4));
        // Offer 1 came from the test file, so its absence shows that the rows are replaced, not
        // merged.
        EXPECT_FALSE(store().getSoltData(1).valid);

        // One of the two lists is enough for a valid reply. Without slots the offers are cleared,
        // while an empty award list brings back as many awards as the test file gave.
        EXPECT_TRUE(downloadFrom(R"({"award": []})", player));
        EXPECT_FALSE(store().getSoltData(0).valid);
        EXPECT_EQ(store().db_queryAward().size(), usual.size());
    });
}

TEST_F(SlotStore, AReplyThatCannotBeStoredWholeChangesNothing) {
    play([](Player& player) {
        store().loadTestFile();
        // In SQLite, RAISE(FAIL) stops the insert but keeps the changes made before it, so the
        // store has to take back its own deletions for the old rows to survive.
        store().db_exec(
            "CREATE TRIGGER broken BEFORE INSERT ON AWARD BEGIN SELECT RAISE(FAIL, 'full'); END;");
        EXPECT_FALSE(downloadFrom(R"({"slots": []})", player));
        EXPECT_TRUE(store().getSoltData(1).valid);
        EXPECT_FALSE(store().db_queryAward().empty());
    });
}

}  // namespace
