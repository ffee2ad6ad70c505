/*
 * Plays through the stage select screen with planted progress: the page it opens on, a drag that
 * begins on a button, and the gifts. The gift layer is put straight onto the stage table. The gift
 * test plays twice, because a payment that was not saved would be made again on the second visit.
 */
#include "classic/hub/MainLayer.h"
#include "classic/menu/MoreGameLayer.h"
#include "stage/select/StageGiftLayer.h"
#include "stage/select/StageTableLayer.h"
#include "tests/stage/StageGame.h"

namespace {

class StageSelect : public StageGame {
protected:
    static void openGifts(Player& player) {
        auto* select = player.find<StageTableLayer>();
        // The table lies beneath the gift layer and must not take its taps.
        select->setTouchEnabled(false);
        select->addChild(make<StageGiftLayer>());
        player.step();
    }
};

TEST_F(StageSelect, ItOpensOnThePageOfTheFurthestStageAndADragStartsNone) {
    // With 25 stages passed the furthest is 26, on the page from 21 to 40.
    plant("unLockStages", 25);
    play([](Player& player) {
        openStageSelect(player);
        EXPECT_TRUE(player.sees("21") && player.sees("40"));
        EXPECT_FALSE(player.sees("20") || player.sees("41"));
        EXPECT_EQ(player.find("img_current.png")->getParent(), player.find("26")->getParent());

        const Vec2 button = player.find("22")->worldBox().center();
        player.drag(button, button - Vec2{0, 20});
        // Gives a stage started by the drag time to appear.
        player.wait(2);
        EXPECT_TRUE(player.sees<StageTableLayer>());
        player.pressBack();
        player.waitForScene();
        EXPECT_TRUE(player.sees<MoreGameLayer>());
    });
}

TEST_F(StageSelect, AGiftPaysOnceAndOnlyWhenItsStarsAreEarned) {
    // Stages that were passed before scores were kept count one star each.
    plant("unLockStages", 15);
    for (int visit = 0; visit < 2; ++visit) {
        play([](Player& player) {
            openStageSelect(player);
            openGifts(player);
            const auto gifts = player.findAll<StageGiftCellItem>();
            // Fifteen stars earn the first gift but not the second. The repeated tap on the first
            // must add nothing.
            for (int index : {0, 0, 1}) player.tap(gifts.at(index));
            EXPECT_EQ(g_mainLayer->getPropNum(kPropRocket), 2);
            EXPECT_EQ(g_mainLayer->getPropNum(kPropBomb), 1);
            EXPECT_FALSE(model().hasGiftToClaim());

            player.tap("btnClose.png");
            openStage(player, 1);
        });
    }
}

}  // namespace
