#include "app/ResourcePath.h"
#include "app/ads/AdvManager.h"
#include "app/effects/Bounce.h"
#include "app/text/LanguageUtil.h"
#include "app/ui/Builders.h"
#include "app/widgets/AlertView.h"
#include "app/widgets/GuideLayout.h"
#include "app/widgets/NewPlayerGuide.h"
#include "app/widgets/ZivarLoadingTips.h"
#include "stage/select/StageGiftLayer.h"
#include "tests/hub/HubTest.h"

namespace {

using Widgets = GameTest;

constexpr int kOnTop = 1000;

TEST_F(Widgets, ADialogAnswersByItsModeAndRefusesToOpenOverAnother) {
    struct Case {
        AlertView::Mode mode;
        const char* pressed;
        const char* answer;
    };
    play([](Player& player) {
        for (const Case& c :
             {Case{AlertView::Mode::TwoButtons, "B", "second"},
              Case{AlertView::Mode::OneButton, "A", "first"}, Case{AlertView::Mode::CloseOnly, "A", ""}}) {
            std::string answer;
            const auto ask = [&] {
                return AlertView::create(
                    "title", "message", "A", "B", [&] { answer += "first"; }, [&] { answer += "second"; },
                    c.mode);
            };
            hub().addChild(ask(), hub_tag::kVeil);
            EXPECT_EQ(ask(), nullptr);
            EXPECT_EQ(player.sees("B"), c.mode == AlertView::Mode::TwoButtons);
            player.tap(c.pressed);
            player.step();
            EXPECT_EQ(answer, c.answer);
            EXPECT_FALSE(hub().inputLocked);
        }
    });
}

TEST_F(Widgets, AToastReplacesTheLastAndTakesEveryTouchUntilItHasFaded) {
    play([](Player& player) {
        const Vec2 options = player.find("bottom_5.png")->worldBox().center();
        hub().addChild(ZivarLoadingTips::create("old", true, 1));
        hub().addChild(ZivarLoadingTips::create("new", false, 1));
        EXPECT_FALSE(player.sees("old"));

        player.wait(2.3);
        player.tap(options);
        EXPECT_FALSE(hub().inputLocked);
        player.wait(0.3);
        player.tap(options);
        EXPECT_TRUE(hub().inputLocked);
    });
}

TEST_F(Widgets, AToastBreaksItsTextIntoLinesOfEvenLengthInEveryLanguage) {
    for (const auto language :
         {DeviceLanguage::English, DeviceLanguage::ChineseMainland, DeviceLanguage::ChineseElsewhere}) {
        play({.language = language}, [](Player& player) {
            for (const char* key :
                 {"videoNochiance", "fly_video_all", "saveFailed", "saveUnreadable", "saveLost"}) {
                const std::string text = localized(key);
                hub().addChild(ZivarLoadingTips::create(text, false, 1));
                const float width = player.find(text)->getContentSize().width;
                const Size oneLine = measureText({text, 12.5F});
                const float lines =
                    std::round(measureText({text, 12.5F, {width, 0}}).height / oneLine.height);
                // The widest of even lines is a little more than their share of the text.
                EXPECT_LE(width, oneLine.width / lines * 1.2F) << text;
            }
        });
    }
}

TEST_F(Widgets, EveryGuideStepHasATextThatFitsItsPanel) {
    for (const auto language :
         {DeviceLanguage::English, DeviceLanguage::ChineseMainland, DeviceLanguage::ChineseElsewhere}) {
        play({.language = language}, [](Player&) {
            for (int step = 1; step <= kLastGuideStep; ++step) {
                const GuideLayout layout = guideLayout(step, {.chinese = MainLayer::isLanguageChinese});
                const float top = layout.textPosition.y + kGuideTextBox.height / 2;
                const Size text = measureText({guideText(step), layout.fontSize, {kGuideLineWidth, 0}});
                EXPECT_LE(text.height, top) << "step " << step;
            }
        });
    }
}

TEST_F(Widgets, AGuideLeavesItsHighlightBrightAndEndsWithItsOwner) {
    play([](Player& player) {
        NewPlayerGuide* guide = NewPlayerGuide::getInstance();
        Node* screen = hub().add(ColorLayer::create(kWhite, kOpaque), {0, 0}, 1000);
        for (const int unknown : {0, 34}) guide->addGuide(screen, {40, 40}, {160, 100}, unknown);
        EXPECT_TRUE(screen->getChildren().empty());

        guide->addGuide(screen, {40, 40}, {160, 100}, 30);
        EXPECT_TRUE(guide->isSliding());
        player.wait(0.4);
        EXPECT_FALSE(guide->isSliding());
        const drive::Picture picture = player.shot().picture;
        EXPECT_EQ(picture.at(320, 760)[0], 255);
        EXPECT_LT(picture.at(100, 760)[0], 100);

        screen->removeFromParent();
        player.step();
        EXPECT_FALSE(guide->isActive());
    });
}

TEST_F(Widgets, AGuideStepLightsWhatItIsGivenAndNothingWhenGivenNothing) {
    const GuideSetting given{.size = {40, 40}, .point = {160, 100}, .cell = {31, 29}};
    for (int step = 1; step <= kLastGuideStep; ++step) {
        EXPECT_FALSE(guideLayout(step, {.point = {160, 100}, .cell = given.cell}).hole) << "step " << step;
    }
    for (const int step : std::array<int, 3>{24, kGuideCardRoom, kGuideTitles}) {
        const GuideLayout layout = guideLayout(step, given);
        ASSERT_TRUE(layout.hole) << "step " << step;
        EXPECT_EQ(layout.holeCenter, given.point) << "step " << step;
        EXPECT_GE(layout.hole->size.width, given.size.width) << "step " << step;
        EXPECT_GE(layout.hole->size.height, given.size.height) << "step " << step;
    }
    play([](Player& player) {
        Node* screen = hub().add(ColorLayer::create(kWhite, kOpaque), {0, 0}, 1000);
        NewPlayerGuide::getInstance()->addGuide(screen, {}, {0, 0}, kGuideTitles);
        const drive::Picture picture = player.shot().picture;
        const int bottom = static_cast<int>(director().getFrameSize().height) - 1;
        for (const int x : {4, 200}) EXPECT_LT(picture.at(x, bottom - 4)[0], 100) << x;
    });
}

TEST_F(Widgets, TheFreeVideoCountsDownItsCoolDown) {
    play([](Player& player) {
        AdvManager* pacing = AdvManager::getInstance();
        pacing->oldTime = wallClock() - 61;
        pacing->videoPolling = 2;
        hub().showAdvVideoTips(g_mainLayer, MainLayer::VideoOffer::Countdown);
        player.wait(0.5);
        EXPECT_TRUE(player.seesTextWith("01:58:5"));

        pacing->videoPolling = 0;
        player.step();
        EXPECT_TRUE(player.seesTextWith("03:5"));
        player.skipClock(300);
        player.step();
        EXPECT_TRUE(player.sees("00:00"));
    });
}

/// The widest run of bare columns between two with ink, inside a box of the scene over a green ground.
float widestGapIn(const drive::Picture& picture, const Rect& box) {
    constexpr int kInk = 96;
    const Vec2 from = director().sceneToFrame()(box.origin);
    const Vec2 to = director().sceneToFrame()(box.origin + Vec2{box.size.width, box.size.height});
    const auto inked = [&](int x) {
        for (int y = static_cast<int>(to.y); y < static_cast<int>(from.y); ++y) {
            const auto& pixel = picture.at(x, y);
            if (pixel[0] + (255 - pixel[1]) + pixel[2] > kInk) return true;
        }
        return false;
    };
    int widest = 0;
    for (int x = static_cast<int>(from.x), run = -1; x < static_cast<int>(to.x); ++x) {
        if (!inked(x)) {
            run += run >= 0;
            continue;
        }
        widest = std::max(widest, run);
        run = 0;
    }
    return static_cast<float>(widest) * box.size.width / (to.x - from.x);
}

TEST_F(Widgets, ADigitStripSetsTheDigitsOfANumberAsCloseAsTheLettersOfAWord) {
    struct Strip {
        const char* picture;
        Size cell;
        char first;
    };
    constexpr std::array kStrips{Strip{"endLess/num_text.png", StageGiftLayer::kStarDigitCell, '/'},
                                 Strip{"text_highscore.png", {10, 12}, '0'},
                                 Strip{"ui_stage/text_stage_num.png", {18, 22}, '0'}};
    // A wider gap, as a share of the cell, splits a number into its digits.
    constexpr float kWidestGap = 0.12F;
    play([&](Player& player) {
        hub().add(ColorLayer::create({0, 255, 0}, kOpaque), {0, 0}, kOnTop);
        std::vector<DigitLabel*> labels;
        for (const Strip& strip : kStrips) {
            const std::string picture = ResourcePath::makeImagePath(strip.picture);
            DigitLabel* label = DigitLabel::create("2345067890", picture, strip.cell, strip.first);
            labels.push_back(
                hub().add(anchored(label, anchor::kLeft), {20, 400 - 60.0F * labels.size()}, kOnTop));
        }
        const drive::Picture shot = player.shot().picture;
        for (std::size_t index = 0; index < labels.size(); ++index) {
            EXPECT_LT(widestGapIn(shot, labels[index]->worldBox()), kWidestGap * kStrips[index].cell.width)
                << kStrips[index].picture;
        }
    });
}

TEST_F(Widgets, ABounceReboundsEverLowerAndComesToRest) {
    play([](Player& player) {
        Node* ball = hub().add(Node::create(), {0, 0});
        ball->runAction(Bounce::create(4, 8, 2, 0.5));
        std::vector<float> peaks{0};
        for (int frame = 0; frame < 240; ++frame) {
            player.step();
            if (ball->getPositionY() == 0 && peaks.back() > 0) peaks.push_back(0);
            peaks.back() = std::max(peaks.back(), ball->getPositionY());
        }
        EXPECT_GE(peaks.size(), 3U);
        EXPECT_TRUE(std::ranges::is_sorted(peaks, std::greater{}));
        EXPECT_EQ(peaks.back(), 0);
    });
}

}  // namespace
