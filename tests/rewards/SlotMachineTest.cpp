/*
 * Runs the slot machine with a single possible award, so that each spin has a known result. A test
 * opens the screen, spins, waits for the reels to rest, then compares the cells shown, the stars
 * left and the props gained. Price, doubling and blocked buttons are all observed from there.
 */
#include "app/text/LanguageUtil.h"
#include "events/model/ActiveCenterModel.h"
#include "rewards/slots/Reel.h"
#include "rewards/slots/SlotLayer.h"
#include "tests/rewards/RewardsGame.h"

namespace {

class SlotMachine : public RewardsGame {
protected:
    /// Opens a machine whose only award is the one given.
    static void open(Player& player, const std::string& screen, int type, int number) {
        player.open(screen);
        // The rows are replaced once the screen is open. With one row left, the draw cannot pick
        // anything else.
        Solts::GetInstance()->db_exec("delete from AWARD;");
        Solts::GetInstance()->db_insertAward(type, number, 1);
    }

    static void awaitRest(Player& player) {
        // isCando holds while the machine is busy, so rest is when it turns false.
        player.waitUntil([&] { return !player.find<SlotLayer>()->isCando(); }, 8);
    }

    static void spin(Player& player) {
        player.tap("bg_button1.png");
        awaitRest(player);
    }

    static std::vector<int> reels(const Player& player) {
        std::vector<int> cells;
        // The prize reel comes first, then the tens and the units of the number.
        for (const Reel* reel : player.findAll<Reel>()) cells.push_back(reel->shownCell());
        return cells;
    }
};

TEST_F(SlotMachine, TheFirstSpinIsFreeAndThePriceRisesUntilTheStarsRunOut) {
    play([](Player& player) {
        open(player, "slots", kPropBrush, 1);
        EXPECT_EQ(Solts::GetInstance()->getSoltData(0).complete, 1);
        hub().luckyStars = 131;
        const int brushes = hub().getPropNum(kPropBrush);
        // Stars left after each spin. The first is free, then the prices are 15, 20, 22, 25 and
        // 25. The last 24 do not cover another 25, so the seventh tap does nothing and only six
        // brushes are won.
        for (const int left : {131, 116, 96, 74, 49, 24, 24}) {
            spin(player);
            EXPECT_EQ(hub().luckyStars, left);
        }
        EXPECT_EQ(hub().getPropNum(kPropBrush), brushes + 6);
        EXPECT_TRUE(player.sees("Each spin costs 25 lucky stars"));
    });
    expectEarnedAfterRestart(24 - kPurse);
}

TEST_F(SlotMachine, ItsStripsTurnRoundWithoutASeam) {
    play([](Player& player) {
        player.open("slots");
        // A strip holds a cell for each prize or digit, and the first once more.
        std::vector<float> stripHeights;
        for (const Reel* reel : player.findAll<Reel>())
            stripHeights.push_back(reel->getFrame().texture->size().height);
        // Four prizes and one repeat make 5 cells, ten digits and one repeat make 11. The repeated
        // cell lets the strip jump back to its start unseen.
        EXPECT_THAT(stripHeights, testing::ElementsAre(5 * Reel::kCellHeight, 11 * Reel::kCellHeight,
                                                       11 * Reel::kCellHeight));
    });
}

TEST_F(SlotMachine, TheReelsShowTheAwardAndADoublingOfferPaysItTwice) {
    constexpr int kPrice = 10;
    struct Case {
        int type, number;
        std::vector<int> cells;
        PROPTYPE paidAs;
    };
    // The cells are prize, tens and units, so 36 shows as 3 and 6. Two digits cannot show 250, so
    // the reels stop at 99, yet the full number is paid, doubled to 500. Reward stars and cards
    // share cell 2 with lucky stars and are paid as such.
    for (const Case& award :
         {Case{kPropShuffle, 7, {3, 0, 7}, kPropShuffle},
          Case{kPropRewardStars, 36, {2, 3, 6}, kPropLuckyStars},
          Case{ActiveCenterModel::kConstellationCard, 3, {2, 0, 3}, kPropLuckyStars},
          Case{kPropHint, 10, {0, 1, 0}, kPropHint}, Case{kPropBrush, 250, {1, 9, 9}, kPropBrush},
          Case{kPropLuckyStars, 0, {2, 0, 0}, kPropLuckyStars}}) {
        play([&](Player& player) {
            open(player, "slots-double", award.type, award.number);
            // The spin's price also comes out of the lucky stars, so it is taken off beforehand
            // when the award is paid in them. For 36 the balance moves by -10 + 72, and the
            // difference from this value is 72.
            const int before =
                hub().getPropNum(award.paidAs) - (award.paidAs == kPropLuckyStars ? kPrice : 0);
            spin(player);
            EXPECT_EQ(reels(player), award.cells);
            EXPECT_EQ(hub().getPropNum(award.paidAs) - before, 2 * award.number) << award.type;
        });
    }
}

TEST_F(SlotMachine, ThePriceStepsAsideForThePrizesTip) {
    play([](Player& player) {
        open(player, "slots-double", kPropHammer, 5);
        const std::string price = localized("slotPrice", 10);
        EXPECT_TRUE(player.sees(price));
        player.tap("bg_button1.png");
        // The award is 5, so the tip already names the doubled number.
        player.waitFor("Hammer ×10");
        player.wait(0.5);
        EXPECT_FALSE(player.sees(price));
        awaitRest(player);
    });
}

TEST_F(SlotMachine, ItsButtonsWaitForTheReelsAndTheTip) {
    play([](Player& player) {
        // Found before the machine opens, because the pop-up hides it from later searches.
        const Node* const start = player.waitFor("menu_start.png");
        open(player, "slots", kPropLuckyStars, 5);
        // The pop-up hides the button, which still hears a tap where it lies.
        player.tap(start);
        player.tap("bg_button1.png");
        // The waits add up, so both buttons are tried about 1 and 4 seconds into the spin. Neither
        // tap may close the machine.
        for (const double seconds : {1, 3}) {
            player.wait(seconds);
            player.tap("bg_button1.png");
            player.tap("quit_button.png");
            ASSERT_TRUE(player.sees<SlotLayer>());
        }
        EXPECT_TRUE(player.sees("Lucky Stars ×5"));
        awaitRest(player);
        // Exactly 5: the free spin paid once, and the extra taps neither cost stars nor started
        // another spin.
        EXPECT_EQ(earned(), 5);
        player.tap("quit_button.png");
        EXPECT_FALSE(player.sees<SlotLayer>() || SlotLayer::isShowPop || hub().inputLocked);
        // Still in the menu, so the tap on the covered start button did not begin a game.
        EXPECT_EQ(hub().getCurStateId(), StateId::Menu);
    });
}

}  // namespace
