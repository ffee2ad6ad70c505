/*
 * Checks how long objects live, how nodes are ordered and placed, and how the director changes
 * scenes. One fixture serves under three names, which only group the tests. Time passes through
 * step(), a sixtieth of a second each, and much takes effect only there: unheld objects go, timers
 * fire, and scene changes happen. Witness nodes write their entering, arriving and leaving into
 * the diary, which news() returns and empties.
 */
#include "tests/engine/StageTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lifetime = StageTest;
using Nodes = StageTest;
using Scenes = StageTest;

TEST_F(Lifetime, AnObjectThatNothingHoldsGoesAtTheEndOfTheFrame) {
    const Weak<Node> loose = Node::create();
    const Ref<Node> held = Node::create();
    EXPECT_TRUE(loose);
    step();
    EXPECT_FALSE(loose);
    // Once the step has dropped the hold that came with creation, only the Ref's own is left.
    EXPECT_EQ(held->referenceCount(), 1);
}

TEST_F(Lifetime, ANodeMayRemoveItsParentFromAnyOfItsCallbacks) {
    // Touch and exit call the removal at once, from inside arrange(), while the action and the
    // timer wait for the following step.
    const std::map<std::string, std::function<void(Witness*, std::function<void()>)>> occasions{
        {"action", [](Witness* node, auto remove) { node->runAction(act::call(remove)); }},
        {"timer", [](Witness* node, auto remove) { node->scheduleOnce("remove", 0, remove); }},
        {"touch", [](Witness* node, auto remove) { node->reactions["began"] = remove, tap(); }},
        {"exit",
         [](Witness* node, auto remove) { node->reactions["exit"] = remove, node->removeFromParent(); }},
    };
    for (const auto& [name, arrange] : occasions) {
        SCOPED_TRACE(name);
        const Weak<Node> parent = stage->add(Node::create(), {0, 0});
        const Weak<Witness> child = parent->add(witness("child"), {0, 0});
        child->enableTouch(TouchMode::Swallow);
        // Lets the holds from creation lapse, so that afterwards only the tree keeps the two
        // alive.
        step();
        news();
        arrange(child, [&] {
            parent->removeFromParent();
            // The callback is still running on the child here, so neither may be destroyed before
            // the step ends.
            EXPECT_TRUE(parent && child);
        });
        step();
        EXPECT_FALSE(parent || child);
        EXPECT_EQ(std::ranges::count(news(), "child exit"), 1);
    }
}

TEST_F(Lifetime, RemovalWithoutCleanupRestsTimersAndLeavesNoneOnADeadNode) {
    // Needs a Ref, because after its removal no parent holds the node through the next step.
    Ref<Node> node = stage->add(Node::create(), {0, 0});
    node->startTimer("tick", 0, Object::kForever, [&](float) { diary.emplace_back("tick"); });
    node->runAction(act::repeatForever(act::rotateBy(1, 90)));
    node->removeFromParent(false);
    step();
    EXPECT_THAT(news(), IsEmpty());
    stage->addChild(node);
    step();
    EXPECT_THAT(news(), ElementsAre("tick"));
    node->removeFromParent(false);
    // Drops the last hold while the timer and the endless action are still registered; neither may
    // keep the node alive or run on it.
    node = nullptr;
    step(2);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Lifetime, ADestroyedOrForgottenObserverHearsNothing) {
    const Ref<Node> first = Node::create();
    const Ref<Node> second = Node::create();
    notifications::observe(Node::create(), "news", noting("dead"));
    // The first observer strikes the second off while the post is under way, before its turn has
    // come.
    notifications::observe(first, "news", [&] { notifications::forget(second, "news"), noting("first")(); });
    notifications::observe(second, "news", noting("forgotten"));
    step();
    notifications::post("news");
    EXPECT_THAT(news(), ElementsAre("first"));
}

TEST_F(Nodes, DrawInOrderOfZThenOfAdding) {
    stage->setTag(0);
    for (const auto& [z, tag] : {std::pair{1, 3}, {0, 1}, {-1, -5}, {0, 2}})
        stage->addChild(Node::create(), z, tag);
    std::vector<int> order;
    stage->forEachVisible([&](Node& node) { order.push_back(node.getTag()); });
    // A child with negative z comes before its parent, tagged 0, and equal z keeps the order of
    // adding.
    EXPECT_THAT(order, ElementsAre(-5, 0, 1, 2, 3));
}

TEST_F(Nodes, ANodePutAsideComesBackOnlyWhenEveryHolderBringsItBackAndKeepsItsOwnVisibility) {
    Node* const node = stage->add(Node::create(), {0, 0});
    node->putAside();
    node->putAside();
    node->setVisible(true);
    node->bringBack();
    // Set aside twice and brought back once, it is still hidden, although its own visibility is
    // on.
    EXPECT_FALSE(node->isShown());
    node->setVisible(false);
    node->bringBack();
    EXPECT_FALSE(node->isShown());
    node->setVisible(true);
    EXPECT_TRUE(node->isShown());
    node->bringBack();
    node->putAside();
    EXPECT_FALSE(node->isShown()) << "a surplus bringBack is no credit";
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerButScalesAboutItsCentre) {
    Layer* const layer = stage->add(Layer::create(), {10, 0});
    layer->setScale(0.5);
    // The layer's centre is {60, 50}; at half scale it reaches 25 points each way, so the box
    // begins at {35, 25}.
    EXPECT_EQ(layer->boundingBox(), Rect(35, 25, 50, 50));
    EXPECT_EQ(layer->convertToNodeSpace({35, 25}), Vec2(0, 0));
    // A scale of zero cannot be inverted, so not even the centre counts as inside.
    layer->setScale(0);
    EXPECT_FALSE(layer->containsWorldPoint({60, 50}));
}

TEST_F(Scenes, TheOldSceneExitsFirstAndRestsWhileCovered) {
    Witness* const below = stage->add(witness("below"), {0, 0});
    below->scheduleOnce("timer", 0.1F, noting("timer"));
    news();
    director().pushScene(Scene::create(witness("above")));
    // A push takes effect at the next step, not at once.
    EXPECT_THAT(news(), IsEmpty());
    // Far more than the timer's 0.1 seconds, yet it waits while its scene is covered and fires
    // after the return.
    step(60);
    EXPECT_THAT(news(), ElementsAre("below exit", "above enter", "above arrived"));
    director().popScene();
    step(60);
    EXPECT_THAT(news(), ElementsAre("above exit", "below enter", "below arrived", "timer"));
}

TEST_F(Scenes, ATransitionTakesNoInputAndEndsInTheHook) {
    const Weak<Witness> screen = witness("screen");
    screen->enableTouch(TouchMode::Swallow);
    screen->setKeypadEnabled(true);
    director().pushScene(Scene::create(screen), Transition::slideFromRight(0.5));
    // The transition lasts 30 steps. One before its end the new layer is already the running one,
    // but it hears neither tap nor key.
    step(29);
    tap();
    director().key(Key::Back);
    EXPECT_EQ(director().runningLayer(), screen.get());
    EXPECT_THAT(news(), ElementsAre("screen enter"));
    step();
    director().key(Key::Back);
    EXPECT_THAT(news(), ElementsAre("screen arrived", "screen back"));

    director().popScene(Transition::slideFromLeft(0.5));
    step(29);
    // The old screen lives until the last step of the slide back, as it is still being shown.
    EXPECT_TRUE(screen);
    step();
    EXPECT_FALSE(screen);
}

TEST_F(Scenes, AChangeDuringATransitionFinishesItFirst) {
    director().pushScene(Scene::create(witness("first")), Transition::slideFromRight(1));
    step();
    director().replaceScene(Scene::create(witness("second")));
    step();
    EXPECT_THAT(news(),
                ElementsAre("first enter", "first arrived", "first exit", "second enter", "second arrived"));
    // The scene beneath and the second one: the first was replaced, not covered.
    EXPECT_EQ(director().sceneCount(), 2);
}

TEST_F(Scenes, OnlyTheOverlayRunsWhileModal) {
    stage->scheduleOnce("game", 0, noting("game"));
    director().overlay().scheduleOnce("card", 0, noting("card"));
    director().setModal(true);
    step();
    director().setModal(false);
    step();
    // The game's timer was held back, not lost, and fires once the modal state ends.
    EXPECT_THAT(news(), ElementsAre("card", "game"));
}

TEST_F(Scenes, AKeyThatClosesACardIsNotHandedOnToTheScreenBeneath) {
    Witness* const card = director().overlay().add(witness("card"), {0, 0});
    card->setKeypadEnabled(true);
    // Ends the modal state while the key is still being handed round, and the screen must not hear
    // that same key.
    card->reactions["back"] = [] { director().setModal(false); };
    director().setModal(true);
    stage->add(witness("screen"), {0, 0})->setKeypadEnabled(true);
    news();
    director().key(Key::Back);
    EXPECT_THAT(news(), ElementsAre("card back"));
    director().key(Key::Back);
    // The card still hears the second key first, but now the screen gets it too.
    EXPECT_THAT(news(), ElementsAre("card back", "screen back"));
    // The overlay belongs to the director and not to the stage, so the test takes its card away
    // itself.
    card->removeFromParent();
}

TEST_F(Scenes, LogicKeepsItsRateOnAnyDisplayAndDoesNotChaseAStall) {
    for (const int rate : {30, 60, 144}) {
        int steps = 0;
        // At 30 frames a second each frame owes two steps, while at 144 many owe none; a second
        // comes to about 60 either way.
        for (int frame = 0; frame < rate; ++frame) steps += director().advance(1.0 / rate);
        EXPECT_NEAR(steps, 60, 1) << rate;
    }
    // Ten seconds would owe 600 steps; at most 5 are made up, so a stall is not followed by a
    // rush.
    EXPECT_LE(director().advance(10), 5);
    EXPECT_EQ(director().advance(0), 0);
}

}  // namespace
