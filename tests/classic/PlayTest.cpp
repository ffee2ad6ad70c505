/*
 * Plays the classic game from the menu to game over and checks pops, scores, hints, panels,
 * revives, the settlement and the two challenges. Most cases resume a planted board made for a
 * single rule, act by touch or key, and then compare the hub's state with what the screen shows. A
 * pop of n stars gives 5 * n * n points, which is where the expected scores come from. Each step
 * waits for the state or the rest that the next one relies on, because states change and stars
 * move over many frames.
 */
#include "app/effects/MovingLabel.h"
#include "classic/board/BoardTags.h"
#include "classic/board/Scoring.h"
#include "classic/states/LifeLayer.h"
#include "classic/states/SettleAccountsLayer.h"
#include "tests/classic/ClassicGame.h"

using testing::Contains;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Not;

namespace {

constexpr int kInterstitial = mailboxValue(Request::Interstitial);

/// No group, and too many stars for a bonus.
const SavedGame kLostGame{
    .board = {"RGRGRG", "GRGRGR"}, .score = 3100, .stage = 2, .scoreAtStageStart = 2600};

class ClassicPlay : public ClassicGame {
protected:
    /// Ends the stage in play short of its target.
    static void failStage(Player& player) {
        waitForState(player, StateId::Play);
        // Enters Result without popping the board, so the stars still lying there do not matter.
        hub().changeState(StateId::Result);
        player.waitUntil([] { return LifeLayer::isShowLifeLayer; });
    }
};

TEST_F(ClassicPlay, EitherKeyClosesTheOptionsHoweverTheyWereOpenedAndThePlayGoesOn) {
    // Each column is a pair, so a group remains and the stage cannot end while the panels open and
    // close.
    resumeWith({.board = {"RGB", "RGB"}}, [](Player& player) {
        for (const Key key : {Key::Back, Key::Menu}) {
            SCOPED_TRACE(key == Key::Back ? "back" : "menu");
            // Crosses both ways of opening with both closing keys, so the menu key is tried as
            // opener and as closer.
            for (const bool byButton : {true, false}) {
                byButton ? player.tap("option_button.png") : player.pressMenu();
                player.wait(1);
                ASSERT_TRUE(player.sees("option_title.png"));
                key == Key::Back ? player.pressBack() : player.pressMenu();
                player.wait(1);
                EXPECT_FALSE(player.sees("option_title.png")) << byButton;
                EXPECT_EQ(hub().getCurStateId(), StateId::Play);
                EXPECT_FALSE(hub().inputLocked);
            }
        }
    });
}

TEST_F(ClassicPlay, TheBackKeyClosesHowToPlayOverTheOptionsAndThenTheOptions) {
    resumeWith({.board = {"RGB", "RGB"}}, [](Player& player) {
        player.pressMenu();
        player.wait(1);
        player.tap("text_xiaotishi.png");
        ASSERT_TRUE(player.sees("bg_help.png"));
        player.pressBack();
        player.wait(1);
        EXPECT_FALSE(player.sees("bg_help.png"));
        EXPECT_TRUE(player.sees("option_title.png")) << "one press closes one panel";
        player.pressBack();
        player.wait(1);
        EXPECT_FALSE(player.sees("option_title.png"));
        EXPECT_EQ(hub().getCurStateId(), StateId::Play);
    });
}

TEST_F(ClassicPlay, AFirstGameRunsThroughEveryPropBothRevivesAndTheSettlementToGameOver) {
    play([&](Player& player) {
        startNewGame(player);
        EXPECT_EQ(hub().numberOfBlocks(), kBoardCells);
        playStageOut(player);
        waitForState(player, StateId::Play);
        ASSERT_TRUE(player.sees("Stage 2"));
        EXPECT_THAT(player.analytics(), Contains("Finish level 1"));

        waitForRest(player);
        player.tap("item_shuffle.png");
        waitForRest(player);
        player.tap("item_color.png");
        // Aims 40 to the left of the back button, where a colour lies. A touch on the button
        // itself would close the palette and keep the brush, and the count below would not be 0.
        player.tap(player.find("color_back.png")->worldBox().center() - Vec2{40, 0});
        waitForRest(player);
        player.tap("hammer.png");
        // The first touch aims and the second one strikes. The board is still full here, so its
        // top right cell holds a star.
        player.tap(at(9, 9));
        player.tap(at(9, 9));
        for (const PROPTYPE kind : {kPropShuffle, kPropBrush, kPropHammer})
            EXPECT_EQ(hub().getPropNum(kind), 0);

        // Plays stage after stage until the revive offer shows. Each round ends either in the next
        // stage or in the offer, and a failed check ends the loop as well.
        const auto playUntilFailed = [&] {
            while (!LifeLayer::isShowLifeLayer && !HasFailure()) {
                waitForState(player, StateId::Play);
                playStageOut(player);
                player.waitUntil(
                    [] { return hub().getCurStateId() == StateId::Stage || LifeLayer::isShowLifeLayer; });
            }
        };
        playUntilFailed();
        player.tap("free_video.png");
        player.watchVideo();
        EXPECT_EQ(hub().getCurStateId(), StateId::Stage);

        // With the flag down the next offer is the one paid in lucky stars, and the added hundred
        // make sure that it can be paid.
        MainLayer::s_video_ios = false;
        hub().addProp(kPropLuckyStars, 100);
        playUntilFailed();
        const int balance = hub().luckyStars;
        player.tap("life_continue.png");
        EXPECT_LT(hub().luckyStars, balance);

        playUntilFailed();
        const int finalScore = hub().score;
        // The third offer is turned down, which leads to the settlement. The score is read before
        // that and the balance after it, so that the claim alone accounts for the difference.
        player.tap("btnClose.png");
        const int beforeClaim = hub().luckyStars;
        player.tap("SettleAccounts/get.png");
        EXPECT_EQ(hub().luckyStars, beforeClaim + settlementAward(finalScore));
        player.waitFor("Game Over");
        EXPECT_FALSE(player.sees<ZivarLoadingTips>()) << "the claim's toast under the verdict";
        waitForState(player, StateId::Menu);
        EXPECT_GE(hub().bestScore, finalScore);
        EXPECT_TRUE(player.sees(fmt::format("Best: {}", hub().bestScore)));
        EXPECT_FALSE(slot().inProgress);
    });
}

TEST_F(ClassicPlay, ASeededStageReplaysToItsStoredResult) {
    play([&](Player& player) {
        pressMenuButton(player, "menu_start.png");
        // The opening fireworks draw on the same generator, and are over by now.
        player.wait(3.9);
        // The seed has to be set before the board is dealt. One more draw from this generator, or
        // draws in another order, would change the board and with it the stored result.
        srand48(2024);
        waitForState(player, StateId::Play);
        playStageOut(player);
        // Thirteen stars are left, too many for a bonus, so 1315 comes from the 87 popped stars
        // alone.
        EXPECT_EQ(board(), (Rows{"......P", "......G", "G.Y.G.P", "RYBYPGY"}));
        EXPECT_EQ(hub().score, 1315);
    });
}

TEST_F(ClassicPlay, AGroupPopsWithRisingPitchAndTheBoardClosesOverIt) {
    resumeWith({{"YG.B", "GRRB", "GRRP"}}, [](Player& player) {
        player.tap(at(0, 3));
        EXPECT_FALSE(hub().isBoardBusy) << "a lone star";

        // The four reds give 5 * 4 * 4 = 80. The G above them drops to row 0, column 2 is left
        // empty, and the last column moves over to close the gap.
        player.tap(at(0, 1));
        EXPECT_TRUE(player.sees("4 stars, 80 points"));
        waitForRest(player);
        EXPECT_EQ(board(), (Rows{"Y.B", "G.B", "GGP"}));
        EXPECT_EQ(hub().score, 80);
        // The grid and the nodes are separate, so a star could have the right cell and still be
        // drawn in the wrong place.
        for (const Block* star : hub().stars()) EXPECT_EQ(star->getPosition(), at(star->row, star->col));

        std::vector<float> pitches;
        // Each of the four stars plays the sound once, 0.15 higher than the one before. Other
        // sounds are left out.
        for (const auto& [file, pitch] : player.sounds()) {
            if (file.ends_with("kelvara.mp3")) pitches.push_back(pitch);
        }
        EXPECT_THAT(pitches, ElementsAre(FloatEq(0.75), FloatEq(0.9), FloatEq(1.05), FloatEq(1.2)));
    });
}

TEST_F(ClassicPlay, TheFlyingPointsKeepOffTheLineTheyAddUpTo) {
    // A group along the top, next to the line, and one along the bottom, far from it.
    Rows rows{"RRRRRRRRRR"};
    // Eight chequered rows lie between the two lines, so neither tap can pop more than its own ten
    // stars.
    for (int row = 1; row < kBoardSide - 1; ++row) rows.push_back(row % 2 ? "BYBYBYBYBY" : "YBYBYBYBYB");
    rows.push_back("GGGGGGGGGG");
    for (const desktop::PixelSize size : {desktop::PixelSize{640, 960}, {720, 1280}}) {
        plantGame({rows});
        play({.size = size}, [&](Player& player) {
            continueGame(player);
            waitForRest(player);
            // The top row goes first. Popping the bottom row first would let the top one sink and
            // bring it farther from the line.
            for (const int row : {kBoardSide - 1, 0}) {
                player.tap(at(row, 0));
                const Node* line = hub().getChildByTag(board_tag::kGroupPreview);
                ASSERT_TRUE(line);
                int flights = 0;
                std::string crossing;
                while (hub().isBoardBusy && crossing.empty()) {
                    for (Node* child : hub().getChildren()) {
                        const auto* points = dynamic_cast<const MovingLabel*>(child);
                        // Only labels that can be seen on the message layer count, and the line
                        // itself must not be compared with its own box.
                        if (!points || child == line || child->getZOrder() != board_z::kMessage ||
                            !child->isShown() || child->getOpacity() == 0) {
                            continue;
                        }
                        ++flights;
                        if (points->boundingBox().intersects(line->boundingBox())) {
                            crossing =
                                fmt::format("{} at {:.2f} s", points->getString(), player.secondsPlayed());
                        }
                    }
                    // One frame at a time, so that even a brief crossing is caught.
                    player.step();
                }
                EXPECT_EQ(crossing, "") << "row " << row << ", " << size.width << " wide";
                // Without this the test would also pass if no points had flown at all.
                EXPECT_GT(flights, 0);
            }
        });
    }
}

TEST_F(ClassicPlay, StarsThatArePoppingCannotBeScoredAgain) {
    resumeWith({{"RRRRRRGGBB"}}, [](Player& player) {
        // The first touch pops six reds for 5 * 36 = 180. Those on columns 5 and 3 hit reds that
        // are already popping and must add nothing, while column 6 still pops two greens for 20.
        for (const int col : {0, 5, 3, 6}) player.tap(at(0, col));
        player.waitFor("combo_good.png");
        waitForRest(player);
        EXPECT_EQ(hub().score, 180 + 20);
        EXPECT_EQ(board(), Rows{"BB"});
    });
}

TEST_F(ClassicPlay, WithTwoTapsTheFirstSelectsUntilTheHintAppears) {
    // Planted before the launch. At 0 a group has to be selected by one touch and popped by
    // another.
    plant("touchmode", 0);
    resumeWith({{"RRRGGBB"}}, [](Player& player) {
        player.tap(at(0, 3));
        player.tap(at(0, 0));
        // The selection has moved from the two greens to the three reds, so no frame may be left
        // on the greens.
        EXPECT_EQ(player.findAll("block_select.png").size(), 3);
        player.wait(5.4);
        // The hint shows on the largest group, the reds, and the greens keep their size.
        EXPECT_LT(hub().blockAt({0, 0})->getScale(), 1);
        EXPECT_EQ(hub().blockAt({0, 3})->getScale(), 1);

        // The hint has ended the selection, so this touch selects the reds afresh instead of
        // popping them. The next touch falls on another star of the same group and pops it.
        player.tap(at(0, 0));
        EXPECT_FALSE(hub().isBoardBusy);
        player.tap(at(0, 2));
        waitForRest(player);
        EXPECT_EQ(board(), Rows{"GGBB"});
    });
}

TEST_F(ClassicPlay, TheHintPassesOverABoardOnWhichEveryStarIsPopping) {
    // One group covers the whole board, so from the first touch on there is no resting group for
    // the hint to show. The pop gives 5 * 100 * 100 = 50000, and the empty board adds the bonus of
    // 2000.
    resumeWith({Rows(kBoardSide, "BBBBBBBBBB")}, [](Player& player) {
        player.tap(at(4, 4));
        waitForState(player, StateId::Stage);
        EXPECT_EQ(hub().score, 50000 + 2000);
    });
}

TEST_F(ClassicPlay, ABonusThatJustReachesTheTargetClearsTheStage) {
    // No two neighbours match, so the stage ends at once with nine stars left. Their bonus of 380
    // lifts 620 to exactly 1000, so equality has to count as reached.
    resumeWith({.board = {"RGRGRGRGR"}, .score = 620}, [](Player& player) {
        player.waitFor("Bonus 380");
        player.waitFor("stage_clear.png");
        waitForState(player, StateId::Stage);
        EXPECT_EQ(hub().score, 1000);
        EXPECT_FALSE(player.sees("stage_clear.png"));
    });
}

TEST_F(ClassicPlay, APaidReviveReplaysTheStageForAHigherBonusAndCostsMoreNextTime) {
    launch.videos = false;
    resumeWith(kLostGame, [](Player& player) {
        player.waitFor("×6");
        player.tap("life_continue.png");
        // The first revive costs 6 of the 20 lucky stars. The score falls back from 3100 to the
        // 2600 of the stage's start, and the bonus for an empty board rises from 2000 to 2500.
        EXPECT_EQ(hub().luckyStars, 14);
        EXPECT_EQ(hub().score, 2600);
        EXPECT_EQ(hub().stageIndex, 2);
        EXPECT_EQ(hub().getBonus(0), 2500);
        failStage(player);
        player.waitFor("×7");
        player.tap("life_continue.png");

        waitForState(player, StateId::Play);
        player.pressBack();
        // A game started after leaving this one must not inherit the raised bonus or price, so
        // 2000 and ×6 are expected again.
        ClassicsManager::getInstance().startGame(0, false);
        EXPECT_EQ(hub().getBonus(0), 2000);
        failStage(player);
        player.waitFor("×6");
    });
}

TEST_F(ClassicPlay, AReviveThatCannotBePaidLeadsToTheShopAndStillStandsAfterwards) {
    launch.videos = false;
    resumeWith(kLostGame, [](Player& player) {
        // Leaves 5 of the 20 lucky stars, one short of the price of 6.
        hub().removeProp(kPropLuckyStars, 15);
        player.waitFor("life_continue.png");
        player.tap("life_continue.png");
        player.waitForScene();
        ASSERT_FALSE(hub().isRunning());
        player.reply(kReplyLuckyStarsBase + 1);
        player.tap("option_back.png");
        player.waitUntil([] { return hub().isRunning(); });
        player.waitForScene();

        // The offer has to outlive the trip to the other scene, or the stage could no longer be
        // revived.
        EXPECT_TRUE(LifeLayer::isShowLifeLayer);
        player.tap("life_continue.png");
        EXPECT_EQ(hub().getCurStateId(), StateId::Stage);
        // The five that were left and the one from the reply pay the 6 exactly.
        EXPECT_EQ(hub().luckyStars, 0);

        waitForState(player, StateId::Play);
        waitForRest(player);
        // With no hammer and no lucky stars left, the button has to open the shop a second time.
        hub().removeProp(kPropHammer, 1);
        player.tap("hammer.png");
        player.waitForScene();
        EXPECT_FALSE(hub().isRunning()) << "the offer has taken the way to the shop with it";
    });
}

TEST_F(ClassicPlay, TheFreeReviveRunsOutAndAVideoThenDoublesTheSettlementOnce) {
    resumeWith(kLostGame, [](Player& player) {
        player.waitFor("5 S");
        // Outlasts the countdown from 5, after which the free revive is gone and the settlement's
        // own video is on offer.
        player.wait(6);
        EXPECT_TRUE(player.sees("0 S"));
        player.tap("video_get.png");
        player.watchVideo();
        // A second answer to the same video. The award of 2 may be doubled only once, so the
        // balance ends at 24 and not higher.
        player.reply(kReplyVideoWatched);
        waitForState(player, StateId::Menu);
        player.step();
        EXPECT_EQ(hub().luckyStars, 20 + 2 * 2);
        EXPECT_THAT(player.mailbox(), Not(Contains(kInterstitial)));
    });
}

TEST_F(ClassicPlay, GivingUpTheReviveLeavesTheBannerHiddenUnderTheSettlement) {
    resumeWith(kLostGame, [](Player& player) {
        player.waitFor("free_video.png");
        // Drops what was posted so far, so the list below holds only what closing the offer
        // causes. A request after HideBanner would fail the exact match.
        player.forgetEvents();
        player.tap("btnClose.png");
        player.step();
        ASSERT_TRUE(player.sees<SettleAccountsLayer>());
        EXPECT_THAT(player.mailbox(), ElementsAre(mailboxValue(Request::HideBanner)));
    });
}

TEST_F(ClassicPlay, ClosingTheSettlementPaysNothingAndStillEndsTheGame) {
    resumeWith(kLostGame, [](Player& player) {
        player.waitFor("free_video.png");
        player.tap("btnClose.png");
        player.tap("quit.png");
        EXPECT_EQ(hub().getCurStateId(), StateId::GameOver);
        EXPECT_FALSE(player.sees<SettleAccountsLayer>());
        waitForState(player, StateId::Menu);
        // Still the 20 from the start, as closing the panel skips the claim.
        EXPECT_EQ(hub().luckyStars, 20);
        EXPECT_FALSE(hub().inputLocked);
    });
}

TEST_F(ClassicPlay, TheHeartsChallengeDealsPairsAndEndsWithItsMinute) {
    play([](Player& player) {
        player.open("classic-hearts");
        waitForState(player, StateId::Play);
        for (const std::string& row : board()) {
            // Looks at columns 0 and 1, 2 and 3 and so on, which have to share a colour in each
            // row.
            for (int col = 0; col < kBoardSide; col += 2) EXPECT_EQ(row[col], row[col + 1]) << row;
        }
        // Arms the hammer two seconds before the minute is over, so that the end of the time has
        // to put it away.
        player.wait(58);
        player.tap("hammer.png");
        ASSERT_TRUE(hub().hammerMode);
        player.wait(2);
        EXPECT_EQ(hub().getCurStateId(), StateId::Result);
        EXPECT_FALSE(hub().hammerMode);

        player.waitFor("free_video.png");
        player.tap("free_video.png");
        player.watchVideo();
        waitForState(player, StateId::Play);
        // The revive gives the whole time back, not just a remainder.
        EXPECT_EQ(hub().timeLeft, kEventSeconds);
        // Play has been entered twice by now, and the second entry must not add the picture again.
        EXPECT_EQ(player.findAll("bridge.png").size(), 1);
    });
}

TEST_F(ClassicPlay, TheRefillChallengeFillsTheBoardUpAfterAPop) {
    play([](Player& player) {
        player.open("classic-refill");
        waitForState(player, StateId::Play);
        waitForRest(player);
        const auto [row, col] = largestGroup(hub().boardColors()).front();
        player.tap(at(row, col));
        waitForRest(player);
        EXPECT_GT(hub().score, 0);
        EXPECT_EQ(hub().numberOfBlocks(), kBoardCells);
    });
}

TEST_F(ClassicPlay, ACustomStartNeedsNoEarlierGame) {
    play([](Player& player) {
        // Called from the menu with no planted game, so everything the stage needs has to come
        // from the two arguments.
        hub().setCustomStage(5, 3000);
        waitForState(player, StateId::Play);
        player.wait(1);
        for (const char* text : {"Stage 5", "Target 9000", "3000"}) EXPECT_TRUE(player.sees(text)) << text;
        EXPECT_EQ(hub().numberOfBlocks(), kBoardCells);
    });
}

}  // namespace
