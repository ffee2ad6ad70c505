/*
 * Checks timed event rows in the lottery table, by querying the table directly and by playing
 * games that depend on it. Rows come from plantRows, from a downloaded reply or from raw SQL on
 * lottery.db, and are read back through the Lottery singleton that the game uses too. Windows are
 * laid around kNow, so moving the launch clock opens or closes them. Rows outlive a play, so
 * several tests play again to show that a gift or a pass is not counted twice.
 */
#include "app/Skins.h"
#include "rewards/lottery/GiftBag.h"
#include "rewards/lottery/Lottery.h"
#include "tests/rewards/RewardsGame.h"

using testing::ElementsAre;

namespace {

constexpr std::int64_t kNow = Launch::kUsualClock;

class EventTable : public RewardsGame {
protected:
    static Lottery& table() { return *Lottery::GetInstance(); }

    // The window opens one second before kNow, so a row is already active under the usual clock.
    // The members not named here keep their defaults.
    static lotteryItem rowOf(PopType type, int level, int times = 1) {
        return {.type = type, .level = level, .begin = kNow - 1, .end = kNow + Launch::kDay, .times = times};
    }

    void plantRows(const Lottery::Rows& rows) {
        withoutGame([&] { ASSERT_EQ(table().db_insert(rows), rows.size()); });
    }

    // The pointer to member picks which field is collected, in the order in which allRows gives
    // the rows, so one helper serves both times and complete.
    static std::vector<int> column(PopType type, int lotteryItem::*field) {
        std::vector<int> values;
        for (const lotteryItem& row : table().allRows(type)) values.push_back(row.*field);
        return values;
    }

    static ConfigManager::Download downloadFrom(const std::string& reply, Player& player) {
        LoopbackServer server;
        server.serve("/getLottery", reply);
        // A reference, so that the return below reads the state the download left behind and not
        // the Wanted set here. ElementsAre also proves that exactly one request went out.
        auto& status = ConfigManager::_checkStatus[ConfigManager::kEventTable];
        status = ConfigManager::Download::Wanted;
        configureFrom(server, player);
        EXPECT_THAT(server.requests(), ElementsAre("/getLottery?channel=" + MainLayer::_channelID));
        return status;
    }
};

TEST_F(EventTable, APlantedSkinShowsInsideItsWindowOnly) {
    plantRows({rowOf(PopType::Skin, kSkinNewYear)});
    play([](Player& player) { EXPECT_TRUE(player.sees("redbg.png")); });
    // These are the row's own begin and end. The skin is gone at both, so neither edge belongs to
    // the window.
    for (const std::int64_t edge : {kNow - 1, kNow + Launch::kDay}) {
        launch.clock = edge;
        withoutGame([] { EXPECT_EQ(table().getSkin(), kNoSkin); });
    }
}

TEST_F(EventTable, AnOlderTableGainsItsColumnsAndKeepsItsRows) {
    withoutGame([] {
        Database old(files::writable("lottery.db"));
        // The table has no column for the number of times. The insert and reduceTimes below can
        // only work if opening it adds what is lacking.
        old.execute("CREATE TABLE LOTTERY(ID INTEGER PRIMARY KEY, TYPE, LEVEL, AWARD, BEGIN, END, COMPLETE)");
        // The end, 5000000000, does not fit in 32 bits. Cut down to them it would be 705032704, a
        // time long past, and the row would not count as active.
        old.execute("INSERT INTO LOTTERY VALUES(1, 8, 25, 0, 0, 5000000000, 0)");
        EXPECT_EQ(table().getValueGift(), 25);
        EXPECT_TRUE(table().db_insert(rowOf(PopType::BonusGift, 25)));
        EXPECT_TRUE(table().reduceTimes(table().getBonusGift(25)));
        EXPECT_EQ(table().getBonusGift(25).id, lotteryItem::kNoRow);
    });
}

TEST_F(EventTable, TheGameRunsWhenTheTableCannotBeOpened) {
    // Writing a file below lottery.db turns that name into a directory, which cannot be opened as
    // a database.
    saves.write("lottery.db/in-the-way", "");
    play([](Player&) {
        EXPECT_FALSE(table().db_insert(rowOf(PopType::Skin, kSkinSnow)));
        EXPECT_FALSE(GiftBag::getInstance()->isFreeBagShowGiftBag());
    });
}

TEST_F(EventTable, ALevelQueuesOnlyItsHighestRowAndOnlyOnce) {
    plantRows({rowOf(PopType::Level, 5), rowOf(PopType::Level, 10), rowOf(PopType::Level, 12)});
    withoutGame([] {
        // The call with true queues nothing, so row 12 stays new. Level 10 then queues row 10 and
        // passes over row 5. Level 11 finds row 10 as its highest again, which is already waiting,
        // so the queue stays at one.
        table().LevelUp(12, 0, true);
        table().LevelUp(10, 0, false);
        table().LevelUp(11, 0, false);
        EXPECT_EQ(table().popQueue().size(), 1U);
        table().completeItemByPop(PopType::Level);
        EXPECT_THAT(column(PopType::Level, &lotteryItem::complete),
                    ElementsAre(kRowNew, kRowCompleted, kRowNew));
        EXPECT_TRUE(table().popQueue().empty());
    });
}

TEST_F(EventTable, StageModeRowsCountTheirPasses) {
    plantRows({rowOf(PopType::EndlessCount, 3, 2), rowOf(PopType::EndlessStage, 4, 1)});
    withoutGame([] {
        // The stage row comes first although it was planted second.
        EXPECT_EQ(table().getEndlessActiveData().front().type, PopType::EndlessStage);
        // With times = 2 the first pass is only counted and the second one reports success. The
        // stage row has times = 1, so its first pass succeeds, and once completed it answers no
        // more.
        EXPECT_FALSE(table().passEndlessConut(3));
        EXPECT_TRUE(table().passEndlessConut(3));
        EXPECT_TRUE(table().passEndlessStage(4));
        table().completeItemByPop(PopType::EndlessStage);
        EXPECT_FALSE(table().passEndlessStage(4));
    });
}

TEST_F(EventTable, APassCountedToTheEndOfAnIntInTheTableCountsNoFurther) {
    plantRows({rowOf(PopType::EndlessCount, 3, 2)});
    withoutGame([] {
        // 2147483647 is the largest int, so adding one more pass would overflow. The count has to
        // stay there, and neither pass may report success.
        Database(files::writable("lottery.db")).execute("UPDATE LOTTERY SET COMPLETE = 2147483647");
        for (int pass = 0; pass < 2; ++pass) EXPECT_FALSE(table().passEndlessConut(3));
        EXPECT_THAT(column(PopType::EndlessCount, &lotteryItem::complete),
                    ElementsAre(std::numeric_limits<int>::max()));
    });
}

TEST_F(EventTable, EventGamesUseUpTheirFreePlays) {
    plantRows({rowOf(PopType::HeartsPlays, 1)});
    play([](Player& player) {
        hub().eventSubMode = EventSubMode::Hearts;
        pressMenuButton(player, "menu_start.png");
        EXPECT_EQ(table().freePlaysLeft(EventSubMode::Hearts), 0);
        // Using a play when none is left must keep the count at 0 and not take it to -1. A mode
        // without a row gives nullopt, which is distinct from a row that is used up.
        table().useFreePlay(EventSubMode::Hearts);
        EXPECT_EQ(table().freePlaysLeft(EventSubMode::Hearts), 0);
        EXPECT_EQ(table().freePlaysLeft(EventSubMode::Refill), std::nullopt);
    });
}

TEST_F(EventTable, OnlyAValidReplyReplacesTheRowsAndItsGiftPaysOnce) {
    plantRows({rowOf(PopType::ValueGift, 25)});
    play([](Player& player) {
        // Text that is not JSON, an object in place of the list, and a list with one bad element.
        // The last shows that a single bad element rejects the whole reply, its good row included.
        // The state stays Running and the planted 25 survives.
        for (const char* broken : {"<html>", R"({"type": 7})", R"([{"type": 7}, 3])"}) {
            EXPECT_EQ(downloadFrom(broken, player), ConfigManager::Download::Running) << broken;
            EXPECT_EQ(table().getValueGift(), 25);
        }
        const char* reply = R"([
            {"type": 2, "award": 5, "times": 5, "begin": "2024-5-15-0-0", "end": "2040-1-1-0-0"},
            {"type": 7, "level": 6, "times": 4, "begin": "2024-5-15-0-0", "end": "2024-5-16-0-0"}])";
        EXPECT_EQ(downloadFrom(reply, player), ConfigManager::Download::Idle);
        // The row with 25 is gone with the old table, and 10 is what getValueGift answers without
        // one.
        EXPECT_EQ(table().getValueGift(), 10);
        // The reply asks for 5 times, but a free gift is stored with 1. The skin row keeps its 4.
        EXPECT_THAT(column(PopType::FreeGift, &lotteryItem::times), ElementsAre(1));
        EXPECT_THAT(column(PopType::FreeGift, &lotteryItem::complete), ElementsAre(kRowShown));
        EXPECT_THAT(column(PopType::Skin, &lotteryItem::times), ElementsAre(4));
        EXPECT_EQ(GiftBag::getInstance()->getAddLuckyStarNum(), 5);
        EXPECT_TRUE(player.sees("redbg.png"));
        GiftBag::getInstance()->getLuckyStarByFreeBag();
    });
    // A second play on the same saves asks for the gift again. The sum stays 5, so the payment is
    // remembered across a restart.
    play([](Player&) {
        GiftBag::getInstance()->getLuckyStarByFreeBag();
        EXPECT_EQ(earned(), 5) << "the downloaded gift is paid once in its window";
    });
}

TEST_F(EventTable, TheFreeGiftPaysOnceInEachWindow) {
    plantRows({{.type = PopType::FreeGift, .award = 5, .begin = kNow, .end = kNow + 100},
               {.type = PopType::FreeGift, .award = 7, .begin = kNow + 200, .end = kNow + 300}});
    // Seconds after kNow, with the total expected by then. 50 lies in the first window again and
    // 150 between the two, so both add nothing. 200 opens the second and gives 5 + 7 = 12. The map
    // visits its keys in ascending order, so time only moves forward.
    const std::map<int, int> earnedByTime{{0, 5}, {50, 5}, {150, 5}, {200, 12}};
    for (const auto& visit : earnedByTime) {
        play({.clock = kNow + visit.first}, [&](Player&) {
            GiftBag::getInstance()->getLuckyStarByFreeBag();
            GiftBag::getInstance()->getLuckyStarByFreeBag();
            EXPECT_EQ(earned(), visit.second) << visit.first;
        });
    }
}

}  // namespace
