/*
 * Plays the stage mode from the stage select to the results by touches, on small stages written
 * for each test. Where stars would come at random, the test deals its own board and then checks
 * the score, the rows left and the pop-ups. Popping n stars at once pays 5 * n * n points, so 2
 * pay 20, 3 pay 45 and 9 pay 405, and the scores below follow from that. A pass that does not
 * clear the board is normally followed by a new row from below, which is why many tests deal again
 * between two steps.
 */
#include "app/ResourcePath.h"
#include "app/text/LanguageUtil.h"
#include "classic/hub/MainLayer.h"
#include "stage/popups/ResultLayer.h"
#include "stage/select/StageTableViewCell.h"
#include "tests/stage/StageGame.h"
#include "tools/drive/Inspect.h"

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

/// Ten columns, and a target that is out of reach.
const std::string kEndlessStage = "2,10,10,90000,5,0,90000,90000,0\n";

/// What the pop-up on show draws that it did not have decoded when the stage began.
std::vector<std::string> resultPicturesNotPreloaded() {
    // Names are resolved to full image paths here, to be compared with the paths that the nodes
    // report.
    std::set<std::string> preloaded;
    for (const std::string_view name : ResultLayer::pictures())
        preloaded.insert(ResourcePath::makeImagePath(name));
    // Climbs from the node to the root. Running out of parents means that the node lies outside
    // the result.
    const auto inResult = [](const Node* node) {
        while (node && !dynamic_cast<const ResultLayer*>(node)) node = node->getParent();
        return node != nullptr;
    };
    std::vector<std::string> missed;
    for (const Node* node : drive::visibleNodes()) {
        const std::string picture = node->pictureName();
        if (inResult(node) && !picture.empty() && !preloaded.contains(picture)) missed.push_back(picture);
    }
    return missed;
}

std::vector<bool> locksOf(const Player& player) {
    std::vector<bool> locks;
    for (const StageCellItem* button : player.findAll<StageCellItem>()) locks.push_back(button->isLocked());
    return locks;
}

TEST_F(StageGame, AVisitRunsFromTheFirstStageToTheLastAndIsRemembered) {
    // The targets fit the scores to come. Stage 1 has 8 stars of one colour, worth 320, which is
    // two stars but not the 400 for three. Stage 3 has 12, worth 720, just over its 700. Stage 2
    // passes at 900 and gives a second star only from 950.
    useStages(
        "2,4,10,100,1,0,300,400,0\n"
        "3,4,5,900,3,0,950,9000,0\n"
        "2,6,10,100,1,0,200,700,1\n");
    play([](Player& player) {
        openStageSelect(player);
        // Stage 2 is still locked, so this tap must leave the stage select open.
        player.tap("2");
        player.wait(1);
        ASSERT_THAT(locksOf(player), ElementsAre(false, true, true));

        openStage(player, 1);
        // Four columns stand in the middle of ten, so the first one is column 3.
        pop(player, {0, 3});
        player.wait(2);
        EXPECT_THAT(player.findAll("re_stageStars1.png"), SizeIs(2));
        player.tap("continueText.png");
        settle(player);
        EXPECT_TRUE(player.waitFor("Stage 2"));
        EXPECT_EQ(model().score, 0);

        const Rows mixed{"...RGBR", "...GbRG", "...BRGB"};
        // Aimed at the stone in the middle, the bomb takes the nine stars around and on it for
        // 405. The rocket takes a column of three for 45 more, and the magic prop takes the four
        // blue ones, stone included, for 80 more.
        for (const auto& [prop, score] :
             {std::pair{&kBombProp, 405}, {&kRocketProp, 450}, {&kMagicProp, 530}}) {
            deal(player, mixed);
            useProp(player, *prop, {1, 4});
            EXPECT_EQ(model().score, score) << prop->picture;
            EXPECT_EQ(g_mainLayer->getPropNum(prop->kind), 0);
        }
        // Each prop came from the one in stock, so no lucky stars were spent.
        EXPECT_EQ(g_mainLayer->luckyStars, 20);

        deal(player, {"...R", "...G", "...B", "...YYYY", "...YYYYYP"});
        // The lone P pops for 5 points. The board stays five rows high, which is this stage's end
        // row, and the 900 points are not reached, so the stage fails.
        pop(player, {0, 8});
        // The rescue costs a video, and says so as every video offer does, not with the pause's play sign.
        const Node* icon = player.waitFor("video_icon.png");
        ASSERT_NE(icon, nullptr);
        const auto holdsIcon = [&](const Node* button) {
            const Rect outer = button->worldBox(), inner = icon->worldBox();
            return outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() &&
                   outer.minY() <= inner.minY() && inner.maxY() <= outer.maxY();
        };
        // Several buttons may share this picture, so it is enough that one of them encloses the
        // icon.
        EXPECT_TRUE(std::ranges::any_of(player.findAll("retryBtn.png"), holdsIcon));
        EXPECT_FALSE(player.sees("un_pauseuiconbtn.png"));
        player.tap("resultText.png");
        player.watchVideo();
        settle(player);
        // The rescue took the three upper rows. The nine Y that are left pay 405, and 530 + 5 +
        // 405 makes 940, over the target but short of the second star.
        ASSERT_EQ(board(), (Rows{"...YYYY", "...YYYYY"}));
        pop(player, {0, 3});
        EXPECT_EQ(model().score, 940);
        player.tap("continueText.png");
        settle(player);

        pop(player, {0, 2});
        player.tap("continueText.png");
        player.waitFor("title_text.png");
        EXPECT_EQ(model().getCurLayer(), nullptr);
    });
    play([](Player& player) {
        player.tap("menu_moregame.png");
        // Two, one and three stars from the three stages, out of three for each.
        EXPECT_TRUE(player.waitFor("6/9"));
        player.tap("moregame_1.png");
        player.waitFor("title_text.png");
        EXPECT_THAT(locksOf(player), ElementsAre(false, false, false));
        EXPECT_EQ(model().getStageStars(0), 2);
        EXPECT_EQ(model().getStageStars(1), 1);
        EXPECT_EQ(model().getStageStars(2), 3);
        // The best score of a single stage, not the sum of the visit.
        EXPECT_EQ(settings::getInt("e_hiScore"), 940);
    });
}

TEST_F(StageGame, AfterAPopStarsFallAndSlideAndThenARowRises) {
    useStages("2,4,10,9000,1,0,9000,9000,1\n");
    play([](Player& player) {
        startWith(player, {"...G..Y", "...BBPy", "...PBPG"});
        pop(player, {0, 4});
        EXPECT_EQ(model().score, 45);
        // The three B go for 45, and the G above them falls one row. Then each row closes its gaps
        // on its own, so the upper Y slides from column 6 to column 3. The row of R rises last, or
        // it would lie above what fell.
        EXPECT_EQ(board(), (Rows{"...Y", "...GPy", "...PPG", "...RRRR"}));
        player.wait(0.2);
        for (const EBlock* star : player.findAll<EBlock>()) {
            // The layout may be right while the pictures are not, so each star has to stand where
            // its cell is.
            EXPECT_EQ(star->getPosition(),
                      GameManager::originEBlockPositionAtRow(star->cell.row, star->cell.col));
        }
    });
}

TEST_F(StageGame, InTwoTapModeOnlyASelectedOrHintedGroupPops) {
    useStages(kEndlessStage);
    play([](Player& player) {
        startWith(player, {"RRGGGb"});
        player.tap("option_button.png");
        player.tap("Tap Mode");
        player.tap("btn_long.png");
        player.tap("un_pauseuiconbtn.png");
        player.wait(1);

        // The first tap on a group only selects it. A tap on another group moves the selection
        // there, and one on the lone stone changes nothing.
        pop(player, {0, 0});
        EXPECT_EQ(selectedStars(player), 2);
        pop(player, {0, 2});
        pop(player, {0, 5});
        EXPECT_EQ(selectedStars(player), 3);
        EXPECT_EQ(model().score, 0);
        // Another star of the selected group than the one tapped before, and it pops the whole
        // group for 45.
        pop(player, {0, 4});
        EXPECT_EQ(model().score, 45);

        deal(player, {"RBBBBG"});
        // Long enough for the hint to mark the group by itself. A single tap then pops the four B
        // for 80.
        player.wait(5);
        pop(player, {0, 1});
        EXPECT_EQ(model().score, 45 + 80);
    });
}

TEST_F(StageGame, OnlyGroupsOfFiveOrMoreAreCheered) {
    useStages(kEndlessStage);
    play([](Player& player) {
        startWith(player, {"RRRR"});
        player.forgetEvents();
        pop(player, {0, 0});
        EXPECT_FALSE(player.heard("applause.mp3"));
        deal(player, {"RRRRR"});
        pop(player, {0, 0});
        EXPECT_TRUE(player.heard("applause.mp3"));
    });
}

TEST_F(StageGame, ACheerDriftsAwayBelowTheTopBarsTexts) {
    useStages(kEndlessStage);
    play([](Player& player) {
        startWith(player, {"RRRRRRRRR"});
        // Tapped without settling, since the cheer would run during that wait and its first frames
        // would be missed.
        tapCell(player, {0, 0});
        int framesCheered = 0;
        for (int frame = 0; frame < 5 * 60; ++frame, player.step()) {
            const std::vector<Node*> shown = drive::visibleNodes();
            for (const Node* cheer : shown) {
                // It lands from ten times its size, over everything, in a few frames.
                if (cheer->pictureName().find("combo_awesome") == std::string::npos || cheer->getScale() > 1)
                    continue;
                ++framesCheered;
                for (const Node* text : shown) {
                    // The texts of the top bar are direct children of the layer, which tells them
                    // from other texts on the screen.
                    if (!dynamic_cast<const EndlessLayer*>(text->getParent()) || text->shownText().empty())
                        continue;
                    EXPECT_FALSE(drive::boxInFrame(*cheer).intersects(drive::boxInFrame(*text)))
                        << "frame " << frame << ", " << text->shownText();
                }
            }
        }
        // Without this the test would also pass if no cheer had been shown at all.
        EXPECT_GT(framesCheered, 60);
    });
}

TEST_F(StageGame, APropIsPaidWhenArmedAndItsNoteShowsThatPrice) {
    useStages(kEndlessStage);
    play([](Player& player) {
        // Takes the one bomb in stock, so that the next has to be bought.
        g_mainLayer->removeProp(kPropBomb, 1);
        startWith(player, {"RGBY", "GBYR"});
        useProp(player, kBombProp, {0, 0});
        EXPECT_TRUE(player.sees("Spent 6 lucky stars"));

        player.tap(kBombProp.picture);
        // No star lies at this cell, so the tap puts the armed bomb away. It was paid with 8
        // stars, more than the first, and stays in stock.
        pop(player, {9, 9});
        EXPECT_EQ(g_mainLayer->luckyStars, 20 - 6 - 8);
        EXPECT_EQ(g_mainLayer->getPropNum(kPropBomb), 1);

        useProp(player, kBombProp, {0, 0});
        // The use just before took the bomb in stock and cost nothing. The 6 stars left do not pay
        // for another, so nothing is armed.
        player.tap(kBombProp.picture);
        EXPECT_EQ(model().getCurLayer()->armedProp(), nullptr);
        EXPECT_EQ(settings::getInt("luckystars"), 6);
    });
}

TEST_F(StageGame, ArmingDoesNotFireAtASelectedGroup) {
    useStages(kEndlessStage);
    play([](Player& player) {
        // False asks for two taps, so the pop below only selects the three stars.
        g_mainLayer->setTouchMode(false);
        startWith(player, {"RRR"});
        pop(player, {0, 0});
        player.tap(kRocketProp.picture);
        player.wait(2);
        EXPECT_EQ(board(), Rows{"RRR"});
        // The prop aims at one star, and this mark has replaced the three of the group.
        EXPECT_EQ(selectedStars(player), 1);
    });
}

TEST_F(StageGame, BothResultsShowOnlyPicturesDecodedWhenTheStageBegan) {
    // The first stage is there to be won and the second to be lost, so that both kinds of result
    // are seen.
    useStages("2,4,10,20,1,0,100,300,0\n1,2,2,9000,1,0,9000,9000,0\n");
    play([](Player& player) {
        openStageSelect(player);
        openStage(player, 1);
        pop(player, {0, 3});
        ASSERT_TRUE(player.waitFor("continueText.png"));
        EXPECT_THAT(resultPicturesNotPreloaded(), testing::IsEmpty());
        player.tap("continueText.png");
        // Two rows already reach the second stage's end row, so popping the lone Y loses it.
        deal(player, {"....G", "....BY"});
        pop(player, {0, 5});
        ASSERT_TRUE(player.waitFor("resultText.png"));
        EXPECT_THAT(resultPicturesNotPreloaded(), testing::IsEmpty());
    });
}

TEST_F(StageGame, ARescueThatLeavesNothingToTapBringsARow) {
    useStages("1,2,2,9000,1,0,9000,9000,0\n");
    play([](Player& player) {
        startWith(player, {"....G", "....BY"});
        pop(player, {0, 5});
        player.tap("resultText.png");
        player.watchVideo();
        settle(player);
        // The rescue cleared both rows. With nothing left to tap the game would be stuck, so a new
        // row of the stage's two columns and one colour comes in.
        EXPECT_EQ(board(), Rows{"....RR"});
    });
}

TEST_F(StageGame, ASkippedRescueIsForgottenAndEveryThirdFailureAsksForAnAd) {
    useStages("1,2,2,9000,1,0,9000,9000,0\n");
    play([](Player& player) {
        startWith(player, {"....G"});
        for (int failure = 1; failure <= 3; ++failure) {
            deal(player, {"....G", "....BY"});
            player.forgetEvents();
            pop(player, {0, 5});
            player.wait(1);
            // The division drops the remainder, so failures 1 and 2 expect no request and failure
            // 3 expects one. The mailbox is emptied in each round, so requests do not add up.
            EXPECT_THAT(player.mailbox(), Contains(mailboxValue(Request::Interstitial)).Times(failure / 3));
            player.tap("resultText.png");
            player.skipVideo();
            player.tap("retryText.png");
            // The flag is static and outlives the pop-up, so a retry has to clear it.
            EXPECT_FALSE(ResultLayer::_isFromEndless);
        }
    });
}

TEST_F(StageGame, AWorseReplayKeepsTheStarsAndUnlocksNoFurtherStage) {
    useStages("2,4,10,20,1,0,100,300,0\n" + kEndlessStage + kEndlessStage);
    play([](Player& player) {
        openStageSelect(player);
        openStage(player, 1);
        // Eight stars pay 320, which gives all three stars and opens the second stage.
        pop(player, {0, 3});
        player.tap("retryText.png");
        // This pair pays 20, exactly the target: a pass, but too little for a second star.
        deal(player, {"...RR"});
        pop(player, {0, 3});
        player.tap("btnClose.png");
        player.waitFor("title_text.png");
        EXPECT_THAT(locksOf(player), ElementsAre(false, false, true));
        EXPECT_THAT(player.findAll("stageStars1.png"), SizeIs(3));
    });
}

TEST_F(StageGame, LeavingWithAPropArmedLeavesNothingBehind) {
    play([](Player& player) {
        openStageSelect(player);
        std::vector<int> objects;
        for (int visit = 0; visit < 2; ++visit) {
            openStage(player, 1);
            // On the second visit this shows that the aim of the prop armed before is gone.
            EXPECT_EQ(selectedStars(player), 0);
            player.tap(kBombProp.picture);
            player.tap("guide.png");
            player.tap("ok_mission.png");
            player.tap("option_button.png");
            player.tap("un_pauseuihomebtn.png");
            player.waitFor("title_text.png");
            player.wait(6);
            EXPECT_EQ(board(), Rows{});
            objects.push_back(Object::liveCount());
        }
        // The two visits are compared with each other, because the first may load things that are
        // kept. A second count above the first would mean that a visit leaves objects behind.
        EXPECT_EQ(objects[0], objects[1]);
    });
}

TEST_F(StageGame, TheFirstPlayGuidePopsItsPairAndEndsAtAProp) {
    play([](Player& player) {
        player.open("stage-first-play-guide");
        for (const char* step : {"endlessguide1", "endlessguide2", "endlessguide3"}) {
            player.waitFor(localized(step));
            player.wait(2);
            // The same cell serves at all three steps, and the pair pops once in them, which the
            // 20 points below confirm.
            tapCell(player, EndlessLayer::kGuidePair[0]);
        }
        player.waitFor(localized("endlessguide4"));
        // The pair's score note is gone before the guide frames the line.
        EXPECT_FALSE(player.sees(localized("EventheConsumer", 2, 20)));
        EXPECT_EQ(model().score, 20);
        // Arming a prop is the last thing that the guide asks for. It has to go away and leave the
        // prop armed.
        player.tap(kMagicProp.picture);
        EXPECT_FALSE(player.sees(localized("endlessguide4")));
        EXPECT_EQ(model().getCurLayer()->armedProp(), &kMagicProp);
    });
}

}  // namespace
