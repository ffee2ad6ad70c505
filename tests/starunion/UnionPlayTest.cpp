#include "rewards/shop/ShopLayer.h"
#include "tests/starunion/UnionGame.h"
#include "tools/drive/Inspect.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

/// Places the first piece that fits.
void playOnePiece(Player& player) {
    // No piece can be lifted during a deal. If none fits, nothing is placed and the caller is not
    // told.
    waitForDeal(player);
    for (int slot = 0; slot < StarUnionManager::kSlotCount; ++slot) {
        const Pattern* piece = starUnion().getCurrentPatternByIndex(slot);
        if (!piece) continue;
        if (const auto anchor = union_rules::firstFit(starUnion().occupancy(), pieceShape(piece->id).stars))
            return dropPiece(player, slot, *anchor);
    }
}

TEST(UnionRules, AWipeSpreadsFromItsStartAndRingsFromTheMiddle) {
    // Left and right take turns from 3. Once column 0 is reached, the rest follow on the right.
    EXPECT_THAT(union_rules::wipeOrder(3), ElementsAre(3, 2, 4, 1, 5, 0, 6, 7, 8, 9));
    EXPECT_EQ(union_rules::ringOf({4, 5}), 0);
    EXPECT_EQ(union_rules::ringOf({5, 9}), 4);
}

TEST_F(UnionGame, ARowAndAColumnClearTogetherAndTheirCellsCanBeRefilledAtOnce) {
    // Column 0 and row 0 lack only the corner they share.
    Rows rows(kBoardSide, "1.........");
    rows[0] = ".222222222";
    resumeWith(saveText(rows, {kSingle, kSingle, kSingle}, 10, 20), [](Player& player) {
        dropPiece(player, 0, {0, 0});
        // The stored 10, 1 for the star and 30 for both lines make 41. The cells are free at once,
        // though their pictures are still vanishing.
        EXPECT_EQ(starUnion().curScore, 41);
        EXPECT_EQ(filledCells(), 0);
        EXPECT_THAT(player.analytics(), Contains("同时消除2行"));

        // Column 9 is the last that a wipe from column 0 reaches, so the old star still shows
        // there.
        dropPiece(player, 1, {0, 9});
        // Nearly gone by now, yet it takes a star aimed off its middle.
        player.wait(0.2);
        player.drag(slotPlace(2), fingerFor(2, {0, 2}) + Vec2{8, 0});
        player.waitFor("un_beyond.png");
        player.wait(2);
        EXPECT_EQ(player.findAll("su_blue_block.png").size(), 0);
        // The old star's animation must not run on in a refilled cell, where it would change the
        // new star's picture or scale.
        for (const GridCell refilled : {GridCell{0, 9}, GridCell{0, 2}}) {
            EXPECT_THAT(starUnion().blockAt(refilled)->pictureName(),
                        testing::EndsWith("su_purple_block.png"));
            EXPECT_FLOAT_EQ(starUnion().blockAt(refilled)->getScale(), StarUnionBlock::kFilledScale);
        }
        EXPECT_TRUE(player.sees("43"));
    });
}

TEST_F(UnionGame, APieceThatCannotLandWholeGoesBack) {
    resumeWith(saveText({"....1....."}, {kLyingFive, kNone, kNone}, 10), [](Player& player) {
        // At {0, 2} the five cells run into the star in column 4; at {5, 8} they run over the edge
        // of the board.
        for (const GridCell anchor : {GridCell{0, 2}, GridCell{5, 8}}) {
            player.forgetEvents();
            dropPiece(player, 0, anchor);
            player.wait(0.3);
            EXPECT_TRUE(player.heard("su_failure.mp3"));
            EXPECT_EQ(filledCells(), 1);
        }
        player.press(slotPlace(0));
        player.moveTo(fingerFor(0, {5, 5}));
        // Going to the background ends the drag and returns the piece, so the later release must
        // place nothing.
        player.background();
        player.foreground();
        player.release(fingerFor(0, {5, 5}));
        EXPECT_EQ(starUnion().getCurrentPatternByIndex(0)->node->getParent()->getPosition(), slotPlace(0));
        EXPECT_EQ(filledCells(), 1);

        dropPiece(player, 0, {5, 5});
        EXPECT_EQ(filledCells(), 6);
    });
}

TEST_F(UnionGame, NoPieceIsLiftedDuringADeal) {
    resumeWith(saveText({}, {kSingle, kNone, kNone}, 10), [](Player& player) {
        // Using up the only piece starts a deal.
        dropPiece(player, 0, {0, 0});
        // By now the new piece is on its way but has not arrived. The assertion stops the test if
        // the timing shifts, since the drag would then prove nothing.
        player.wait(0.57);
        ASSERT_TRUE(starUnion().isRefreshing);
        const Vec2 arriving = starUnion().getCurrentPatternByIndex(0)->node->getParent()->getPosition();
        player.drag(arriving, fingerFor(0, {5, 5}));
        EXPECT_EQ(filledCells(), 1);
        waitForDeal(player);
        dropPiece(player, 0, {5, 5});
        // The dealt piece may have any number of stars.
        EXPECT_GT(filledCells(), 1);
    });
}

TEST_F(UnionGame, PropsComeFromTheInventoryAndThenShareOneRisingPrice) {
    // One fill and one refresh are in stock; further ones are paid for out of 25 lucky stars.
    plant("pack_4", 1);
    plant("tianchong_props_count", 1);
    plant("luckystars", 25);
    resumeWith(saveText({"1........."}, {kSingle, kSingle, kSingle}, 10), [](Player& player) {
        const Node* fill = player.find("tianchong.png");
        const auto fillAt = [&](GridCell cell) {
            player.drag(fill->getPosition(), StarUnionBlock::centreOf(cell) - Vec2{0, 35});
            return g_mainLayer->luckyStars;
        };
        const auto refresh = [&] {
            player.tap("su_refresh.png");
            waitForDeal(player);
            return g_mainLayer->luckyStars;
        };
        // {0, 0} is taken, so this fill is not used up. The next one takes the fill in stock.
        EXPECT_EQ(fillAt({0, 0}), 25);
        EXPECT_EQ(fillAt({0, 1}), 25);
        EXPECT_EQ(refresh(), 25);
        // The three paid uses cost 6, 6 and 10 and leave 3. That does not pay for a fourth, so no
        // star is placed and the shop opens.
        EXPECT_EQ(refresh(), 25 - 6);
        EXPECT_EQ(fillAt({0, 2}), 19 - 6);
        EXPECT_EQ(refresh(), 13 - 10);
        EXPECT_EQ(fillAt({0, 3}), 3);
        player.waitForScene();
        EXPECT_TRUE(ShopLayer::_isShowShop);
        EXPECT_EQ(filledCells(), 3);
        EXPECT_EQ(starUnion().curScore, 12);
    });
}

TEST_F(UnionGame, AVideoGivesPropsInPlayAndRevivesAGameThatIsOver) {
    plant("luckystars", 5);
    resumeWith(saveText(chequeredBoard(), {kSingle, kSquare, kNone}, 10), [](Player& player) {
        // The video button is found by its place, in line with slot 0 and level with the fill
        // prop.
        player.tap(Vec2{slotPlace(0).x, player.find("tianchong.png")->getPositionY()});
        player.watchVideo();
        EXPECT_EQ(g_mainLayer->getPropNum(kPropFill), 1);
        EXPECT_EQ(g_mainLayer->getPropNum(kPropRefresh), 1);
        player.wait(3);

        // This leaves the square, which fits nowhere on a chequered board, so the game ends.
        dropPiece(player, 0, {0, 0});
        player.waitFor(localized("revive"));
        // A revive costs 6, one more than the lucky stars at hand, and so leads to the shop.
        player.tap(localized("revive"));
        player.waitForScene();
        ASSERT_TRUE(ShopLayer::_isShowShop);
        player.tap("option_back.png");
        player.waitForScene();
        player.pressMenu();
        EXPECT_FALSE(player.sees<StarUnionPauseUI>());

        // The video pays for the revive: neither the 5 lucky stars nor the refresh won earlier may
        // be spent.
        player.tap(localized("union_video_lite"));
        player.watchVideo();
        EXPECT_FALSE(player.sees<StarUnionGameOverUI>());
        EXPECT_TRUE(player.heard("su_brick_refresh.mp3"));
        EXPECT_EQ(g_mainLayer->luckyStars, 5);
        EXPECT_EQ(g_mainLayer->getPropNum(kPropRefresh), 1);
    });
}

/// The pictures of the tray's pieces, and the boxes of the game-over panel's buttons.
std::pair<std::vector<Rect>, std::vector<Rect>> piecesAndButtonsAtTheEnd(const Player& player) {
    const Node* panel = player.find<StarUnionGameOverUI>();
    const Rect tray = player.find("su_tray.png")->worldBox();
    // Climbs from the node through its parents. A null panel matches nothing, so the helper also
    // serves once the panel is gone.
    const auto inPanel = [panel](const Node* node) {
        for (; node; node = node->getParent()) {
            if (node == panel) return true;
        }
        return false;
    };
    std::vector<Rect> pieces;
    std::vector<Rect> buttons;
    // Pieces are sprites centred on the tray and narrower than half of it, a limit that leaves out
    // the tray's own picture.
    for (Node* node : drive::visibleNodes()) {
        const Rect box = node->worldBox();
        if (inPanel(node)) {
            if (dynamic_cast<MenuItem*>(node)) buttons.push_back(box);
        } else if (dynamic_cast<Sprite*>(node) && tray.contains(box.center()) &&
                   box.size.width < tray.size.width / 2) {
            pieces.push_back(box);
        }
    }
    return {pieces, buttons};
}

TEST_F(UnionGame, TheTilesOfAGameThatIsOverLieOverNoPieceOfTheTrayInPartAndTheyComeBackWithARevive) {
    resumeWith(saveText(chequeredBoard(), {kSingle, kLargeSquare, kNone}, 10), [](Player& player) {
        dropPiece(player, 0, {0, 0});
        player.waitFor(localized("revive"));
        player.wait(2);
        const auto [pieces, buttons] = piecesAndButtonsAtTheEnd(player);
        // With no buttons the loops would pass without comparing anything. An empty list of pieces
        // is accepted here, but not after the revive.
        ASSERT_FALSE(buttons.empty());
        for (const Rect& piece : pieces) {
            for (const Rect& button : buttons) {
                EXPECT_FALSE(piece.intersects(button))
                    << "a piece at (" << piece.minX() << ", " << piece.minY() << ")";
            }
        }

        player.tap(localized("union_video_lite"));
        player.watchVideo();
        player.wait(2);
        EXPECT_FALSE(piecesAndButtonsAtTheEnd(player).first.empty());
    });
}

TEST_F(UnionGame, TheTenthPieceBringsTheRefreshTutorialWhoseDealIsFree) {
    // The constructor wrote this file to skip the tutorial, so it must go before play begins.
    std::filesystem::remove(saves / "newguide.json");
    play([](Player& player) {
        tapModeRow(player);
        player.waitForScene();
        for (int piece = 0; piece < 10; ++piece) {
            // Fails if the tutorial comes before the tenth piece.
            EXPECT_FALSE(starUnion().isGuiding);
            playOnePiece(player);
        }
        ASSERT_TRUE(player.sees(localized("clickRefreshItem")));
        player.forgetEvents();
        player.tap(Vec2{5, 475});
        EXPECT_TRUE(player.sees(localized("refreshSuccess")));
        EXPECT_TRUE(player.heard("su_brick_refresh.mp3"));
        player.tap(Vec2{315, 475});
        EXPECT_EQ(g_mainLayer->luckyStars, 50);
        playOnePiece(player);
        EXPECT_EQ(starUnion().placeCount, 11);
        EXPECT_FALSE(starUnion().isGuiding);
    });
    // The finished tutorial is on record again, with the same text the constructor writes.
    EXPECT_EQ(saves.read("newguide.json"), R"({"newguide":1004})");
}

TEST_F(UnionGame, ALineWithOneGapBringsTheFillTutorialOnce) {
    plant("point_click_showguide", 0);
    resumeWith(saveText({"11111111..", "22222222.."}, {kSingle, kSingle, kSingle}, 10), [](Player& player) {
        // Row 0 now holds nine stars and one gap, at column 9.
        dropPiece(player, 0, {0, 8});
        ASSERT_TRUE(player.sees(localized("UnitemGuide1")));
        // The tutorial ignores pieces: the 16 stored stars and the one just placed stay at 17.
        dropPiece(player, 1, {5, 5});
        EXPECT_EQ(filledCells(), 17);

        dropFill(player, {0, 9});
        // Two stars and one line raise 10 to 22, and the fill costs nothing.
        EXPECT_EQ(starUnion().curScore, 22);
        EXPECT_EQ(g_mainLayer->luckyStars, 50);
        // Row 1 now has one gap too, but the tutorial stays away. Eight stars were left after the
        // line, and this makes nine.
        dropPiece(player, 1, {1, 8});
        EXPECT_EQ(filledCells(), 9);
        EXPECT_FALSE(starUnion().isGuiding);
    });
}

TEST_F(UnionGame, ThePausePanelSilencesTheModeAndStartsAfresh) {
    resumeWith(saveText({"1........."}, {kSingle, kSingle, kSingle}, 130, 120), [](Player& player) {
        player.tap("su_playuipausebtn.png");
        player.tap("un_pauseuiaudiobtn.png");
        player.tap("un_pauseuiconbtn.png");
        // Forgets the sounds of the button taps, so that only the drop is judged.
        player.forgetEvents();
        dropPiece(player, 0, {4, 4});
        EXPECT_EQ(filledCells(), 2);
        EXPECT_FALSE(player.heard("su_select.mp3"));

        player.pressMenu();
        player.tap("un_pauseuinewgamebtn.png");
        player.wait(1);
        // The game given up stood at 130 + 1, which beats the stored best of 120.
        EXPECT_EQ(starUnion().highScore, 131);
        // The third piece of a new game is the lying five, hence five cells on a cleared board.
        dropPiece(player, 2, {0, 2});
        EXPECT_EQ(filledCells(), 5);
    });
}

TEST_F(UnionGame, TheWeatherPropsClearAStarAndALine) {
    resumeWith(saveText({"1.........", "...2......"}, {kSingle, kSingle, kSingle}, 10), [](Player& player) {
        // Sets the charge directly instead of playing up to it; 6 offers the flash and 12 the
        // rain.
        starUnion().playUI->showWeatherCharge(6);
        player.drag(player.find("white_flash_act.png")->getPosition(),
                    StarUnionBlock::centreOf({1, 3}) - Vec2{0, 35});
        EXPECT_TRUE(starUnion().blockAt({1, 3})->isEmpty());
        starUnion().playUI->showWeatherCharge(12);
        // Only the star at {0, 0} is left for the rain. The two stars cleared raise 10 to 12.
        player.tap("rain.png");
        EXPECT_EQ(filledCells(), 0);
        EXPECT_EQ(starUnion().curScore, 12);
        EXPECT_FALSE(player.sees("rain.png"));
    });
}

}  // namespace
