/*
 * Checks the engine's timers, actions and particles by running a stage for a counted number of
 * frames and comparing what has happened by then. The expected numbers take step(60) as one
 * second, so 0.5 s is 30 steps. Callbacks leave their names in a diary, and news() hands over
 * those added since it was last asked.
 */
#include <cstdlib>

#include "tests/engine/StageTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Timers = StageTest;
using Actions = StageTest;
using Particles = StageTest;

struct Counter : Object {
    void count() { ++calls; }
    // Books itself again from inside its own call, so one start gives a chain of calls 0.5 s apart
    // until it is unscheduled.
    void countAndPostpone() {
        count();
        scheduleOnce(&Counter::countAndPostpone, 0.5);
    }
    int calls = 0;
};

TEST_F(Timers, FireAsOftenAsAskedOnAPlainObject) {
    struct Case {
        float interval;
        int times, callsInASecond;
    };
    for (const auto [interval, times, calls] :
         {Case{0, Object::kForever, 60}, {0.1F, Object::kForever, 10}, {0.1F, 3, 3}, {1.1F, 1, 0}}) {
        const Ref<Counter> counter = make<Counter>();
        counter->schedule(&Counter::count, interval, times);
        step(60);
        EXPECT_EQ(counter->calls, calls) << interval << " x " << times;
    }
}

TEST_F(Timers, SchedulingAgainReplacesAlsoFromInside) {
    const Ref<Counter> counter = make<Counter>();
    counter->schedule(&Counter::countAndPostpone);
    // Takes the place of the every-step timer above: 90 steps are 1.5 s, so the calls fall at 0.5,
    // 1.0 and 1.5 s.
    counter->scheduleOnce(&Counter::countAndPostpone, 0.5);
    step(90);
    EXPECT_EQ(counter->calls, 3);
    counter->unschedule(&Counter::countAndPostpone);
    step(90);
    EXPECT_EQ(counter->calls, 3);
}

TEST_F(Actions, InstantOnesRunAtTheNextStepInStartOrder) {
    Node* const child = stage->add(Node::create(), {0, 0});
    // An action started while a step is under way waits for the next one, so "later" misses the
    // first step.
    child->runAction(act::call([&] { noting("first")(), stage->runAction(act::call(noting("later"))); }));
    stage->runAction(act::sequence(act::delay(-1), act::moveTo(0, {5, 5}), act::call(noting("second"))));
    EXPECT_THAT(news(), IsEmpty());
    step();
    EXPECT_THAT(news(), ElementsAre("first", "second"));
    EXPECT_EQ(stage->getPosition(), Vec2(5, 5));
    step();
    EXPECT_THAT(news(), ElementsAre("later"));
    EXPECT_EQ(stage->numberOfRunningActions(), 0);
}

TEST_F(Actions, ARelativeActionTakesItsBaseWhenItStartsOnEachNode) {
    const Action hop = act::sequence(act::delay(0.1F), act::repeat(act::moveBy(0.2F, {10, 0}), 2));
    Node* const early = stage->add(Node::create(), {0, 0});
    Node* const late = stage->add(Node::create(), {0, 0});
    early->runAction(hop);
    step(10);
    late->runAction(hop);
    step(3);
    // Three steps are 0.05 s, still within the 0.1 s delay, so the moves start from here and end
    // at x = 50 + 2 * 10.
    late->setPosition({50, 50});
    step(27);
    EXPECT_EQ(early->getPosition(), Vec2(20, 0));
    EXPECT_EQ(late->getPosition(), Vec2(70, 50));
}

TEST_F(Actions, EndExactlyWhereTheyAim) {
    stage->runAction(act::spawn(act::blink(0.33F, 3), act::easeBackOut(act::scaleTo(0.25, 2)),
                                act::jumpBy(0.16F, {0, 0}, 7), act::fadeTo(0.1F, 30)));
    step(20);
    EXPECT_TRUE(stage->isVisible());
    EXPECT_EQ(stage->getScale(), 2);
    EXPECT_EQ(stage->getPosition(), Vec2(0, 0));
    EXPECT_EQ(stage->getOpacity(), 30);
    EXPECT_EQ(stage->numberOfRunningActions(), 0);
}

TEST_F(Actions, AnEndlessOneKeepsItsBeatAndAnEmptyOneCannotHang) {
    // A beat is 7.5 steps. Ten seconds hold 80 only if the odd half step is carried over; waits
    // rounded up to 8 steps would give 75.
    stage->runAction(act::repeatForever(act::sequence(act::delay(0.125), act::call(noting("beat")))));
    stage->runAction(act::repeatForever(act::call(noting("instant"))));
    step(600);
    EXPECT_EQ(std::ranges::count(diary, "beat"), 80);
    EXPECT_EQ(std::ranges::count(diary, "instant"), 600);
}

TEST_F(Particles, ABurstShorterThanAStepEmitsFullyAndCanBeFiredAgain) {
    // The same seed is set twice, so the final draw matches only if the particles took nothing
    // from this shared sequence.
    srand48(1);
    const long expectedDraw = lrand48();
    srand48(1);
    // 80,000 a second for 0.001 s makes 80 particles, though one step lasts far longer than the
    // burst.
    auto* const burst = ParticleSystem::create(
        {.maxParticles = 80, .duration = 0.001F, .emissionRate = 80'000, .life = {0.5, 0.1F}});
    stage->addChild(burst);
    for (int round = 0; round < 2; ++round) {
        step();
        EXPECT_EQ(burst->getParticleCount(), 80);
        EXPECT_FALSE(burst->isActive());
        step(40);
        EXPECT_EQ(burst->getParticleCount(), 0);
        burst->resetSystem();
    }
    EXPECT_EQ(lrand48(), expectedDraw);
}

}  // namespace
