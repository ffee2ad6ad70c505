/*
 * Plays the game for set numbers of frames or seconds and checks where the effects have moved
 * their nodes, how many particles live and what is drawn. The first test instead starts the game
 * at three frame sizes and checks how layout points shift.
 */
#include "app/ScreenFit.h"
#include "app/effects/Bounce.h"
#include "app/effects/EasyOut.h"
#include "app/effects/Lighting.h"
#include "app/effects/MovingLabel.h"
#include "app/effects/ParticleBlockExplosion.h"
#include "classic/hub/MainLayer.h"
#include "tests/support/GameTest.h"

namespace {

using Effects = GameTest;
using ScreenFit = GameTest;

TEST_F(ScreenFit, ExtraHeightFollowsTheOffsetAndExtraWidthIsShared) {
    struct Case {
        desktop::PixelSize frame;
        Vec2 top;
        float upperMiddleY;
    };
    // A frame of 720 by 1280 gives a design of 379.26 by 568.89 for the layout of 320 by 480. Half
    // the extra width moves x from 160 to 189.63, and all the extra height moves y from 366 to
    // 454.89. At 1536 by 2048 the design is 360 by 540, and the point moves by half of each extra,
    // 20 and 30.
    for (const Case& screen : {Case{{640, 960}, {160, 366}, 0},
                               {{720, 1280}, {189.63, 454.89}, 62.48},
                               {{1536, 2048}, {180, 396}, 30}}) {
        play({.size = screen.frame}, [&](Player&) {
            EXPECT_NEAR(fromTop(160, 366).x, screen.top.x, 0.01);
            EXPECT_NEAR(fromTop(160, 366).y, screen.top.y, 0.01);
            EXPECT_NEAR(fromUpperMiddle(0, 0).y, screen.upperMiddleY, 0.01);
        });
    }
}

TEST_F(Effects, AMovingLabelEasesByFramesAndGoesWhenItsActionsEnd) {
    play([](Player& player) {
        // Weak, so that the test sees the label go instead of keeping it alive.
        const Weak<MovingLabel> moving =
            g_mainLayer->add(MovingLabel::labelWithString("moving", {}, 0), {0, 0});
        const Weak<MovingLabel> lasting =
            g_mainLayer->add(MovingLabel::labelWithString("lasting", {}, 0), {0, 0});
        // This label never gets an action, so without this it would count as idle and be removed.
        lasting->setRemoveWhenIdle(false);
        moving->runAction(EasyOut::create(1, {160, 80}, 0.5));
        for (int frame = 0; frame < 3; ++frame) player.step();
        // Each frame covers half of what is left: x goes 80, 120, 140 on its way to 160.
        EXPECT_EQ(moving->getPosition(), Vec2(140, 70));
        player.wait(1.1);
        EXPECT_FALSE(moving);
        EXPECT_TRUE(lasting);
    });
}

TEST_F(Effects, APooledBurstRestsUntilItIsPlacedAndFiresEachTime) {
    play([](Player& player) {
        auto* burst = g_mainLayer->add(ParticleBlockExplosion::create(15), {0, 0});
        // The second pass shows that the burst can be used again once its particles have died,
        // which the wait at the end leaves time for.
        for (int use = 0; use < 2; ++use) {
            player.wait(0.1);
            EXPECT_EQ(burst->getParticleCount(), 0);
            burst->setPosition({160, 240}, BlockColor::Red);
            player.wait(0.1);
            EXPECT_EQ(burst->getParticleCount(), 15);
            player.wait(1.3);
        }
        // There is no such style, and `create` answers null for it.
        EXPECT_EQ(ParticleBlockExplosion::create(15, ParticleBlockExplosion::Style{2}), nullptr);
    });
}

TEST_F(Effects, ABoltOfLightningIsDrawnAnewAtEveryStep) {
    play([](Player& player) {
        director().pushScene(Scene::create(Lighting::create()));
        player.wait(0.1);
        const drive::Picture first = player.shot().picture;
        // The point (80, 80) at two pixels to the point, with y counted from the top of a picture
        // 960 high. The pixels on both sides of the point's left edge are summed, so the bolt may
        // fall on either.
        EXPECT_GT(first.at(2 * 80, 960 - 2 * 80)[2] + first.at(2 * 80 - 1, 960 - 2 * 80)[2], 100);
        player.step();
        // Compared as a bool, so that a failure does not print every pixel of both pictures.
        EXPECT_TRUE(player.shot().picture.pixels != first.pixels);
    });
}

TEST_F(Effects, ABounceRisesAndComesToRestOnTheFloor) {
    play([](Player& player) {
        Node* ball = g_mainLayer->add(Node::create(), {10, 0});
        ball->runAction(Bounce::create(3, 8, 2, 0.5));
        player.wait(0.5);
        EXPECT_GT(ball->getPositionY(), 100);
        // With the first wait this makes three seconds, by which time the ball must be back
        // exactly where it began.
        player.wait(2.5);
        EXPECT_EQ(ball->getPosition(), Vec2(10, 0));
    });
}

}  // namespace
