/*
 * Sends touches through the stage and checks who hears them, and in which order. Listeners,
 * buttons and table cells write into one shared diary, and news() hands out its entries and
 * empties it, so each check covers what happened since the last call. Touches places its targets
 * on the stage as each test needs them, while Table sets up a scrolling list once and acts as its
 * source.
 */
#include "tests/engine/StageTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public StageTest {
protected:
    Witness* listener(std::string name, TouchMode mode, int priority = 0, Node* parent = nullptr) {
        Witness* const node = witness(std::move(name));
        // Registration happens here, so among equal priorities the order of the listener() calls
        // decides who hears first.
        node->enableTouch(mode, priority);
        (parent ? parent : stage)->addChild(node);
        // Throws away the entries made by entering the stage, leaving the diary to the touches
        // alone.
        news();
        return node;
    }
    MenuItem* button(Node* parent) {
        MenuItem* const item =
            MenuItem::create(ColorLayer::create(kWhite, kOpaque, {20, 20}), noting("pressed"));
        item->setPosition({50, 50});
        parent->addChild(Menu::create({item}));
        return item;
    }
};

TEST_F(Touches, GoByPriorityThenLatestRegisteredAndLeftoversLast) {
    listener("multi", TouchMode::Leftover, -500);
    Node* const family = Node::create();
    // The inner call runs first, so the parent registers before its child, and the child, as the
    // later one, hears first.
    listener("child", TouchMode::Share, 0, listener("parent", TouchMode::Share, 0, family));
    stage->addChild(family);
    // It refuses the touch, so it swallows nothing and hears no more after the beginning.
    listener("urgent", TouchMode::Swallow, -1)->claims = false;
    listener("hidden", TouchMode::Share, 1)->setVisible(false);
    drag({10, 10}, {20, 20});
    EXPECT_THAT(news(),
                ElementsAre("urgent began", "child began", "parent began", "hidden began", "multi began",
                            "child moved", "parent moved", "hidden moved", "multi moved", "child ended",
                            "parent ended", "hidden ended", "multi ended"));
}

TEST_F(Touches, ASwallowedTouchGoesNoFurtherAndRegisteringTwiceIsHarmless) {
    listener("multi", TouchMode::Leftover);
    listener("below", TouchMode::Share);
    listener("modal", TouchMode::Swallow)->enableTouch(TouchMode::Swallow);
    // A plain layer on top does not take part in touches and hides no listener.
    stage->addChild(ColorLayer::create(kBlack, kOpaque));
    tap();
    EXPECT_THAT(news(), ElementsAre("modal began", "modal ended"));
}

TEST_F(Touches, HandlersMayComeAndGoDuringDispatch) {
    Witness* const victim = listener("victim", TouchMode::Share);
    // Registered after the victim, this one hears first and switches the victim off before its
    // turn. The newcomer joins too late for the touch under way.
    listener("first", TouchMode::Share)->reactions["began"] = [&] {
        victim->setTouchEnabled(false);
        Witness* const newcomer = witness("newcomer");
        stage->addChild(newcomer);
        newcomer->enableTouch(TouchMode::Swallow, 5);
    };
    tap();
    EXPECT_THAT(news(), ElementsAre("first began", "newcomer enter", "newcomer arrived", "first ended"));
}

TEST_F(Touches, AMenuFiresOnlyWhatCanBeSeenAndIsReleasedOn) {
    Node* const panel = stage->add(Node::create(), {0, 0});
    MenuItem* const item = button(panel);
    tap();
    EXPECT_THAT(news(), ElementsAre("pressed"));

    drag({50, 50}, {90, 90});
    item->setEnabled(false);
    tap();
    item->setEnabled(true);
    panel->setVisible(false);
    tap();
    panel->setVisible(true);
    touch(TouchPhase::Began, {50, 50});
    touch(TouchPhase::Cancelled, {50, 50});
    // A panel hidden under the finger takes its button with it.
    touch(TouchPhase::Began, {50, 50});
    panel->setVisible(false);
    touch(TouchPhase::Ended, {50, 50});
    // One check for all the attempts above: released elsewhere, disabled, hidden, cancelled, and
    // hidden while pressed.
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_FALSE(item->isPressed());
}

TEST_F(Touches, AButtonScrolledOutOfViewCannotBePressed) {
    // The button reaches from 40 to 60, above the scroll view's window of 30.
    button(stage->add(ScrollView::create({kSide, 30}), {0, 0})->getContainer());
    tap();
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Touches, AButtonUnderACoverIsOutOfReachUnlessSeenThroughAHole) {
    button(stage);
    stage->addChild(ColorLayer::create(kBlack, kOpaque));
    tap();
    EXPECT_THAT(news(), ElementsAre("pressed"));

    ColorLayer* const veil = ColorLayer::create(kBlack, 128);
    veil->setCoversMenus(true);
    Node* const hole = Node::create();
    // The stencil covers 35 to 65 and so the whole button. Uninverted, the veil shows just there
    // and blocks it; inverted, it shows everywhere else.
    hole->add(ColorLayer::create(kWhite, kOpaque, {30, 30}), {35, 35});
    auto* const overlay = stage->add(ClippingNode::create(hole), {0, 0});
    overlay->addChild(veil);
    tap();
    EXPECT_THAT(news(), IsEmpty());
    overlay->setInverted(true);
    tap();
    EXPECT_THAT(news(), ElementsAre("pressed"));
    overlay->setInverted(false);
    // Added after the overlay, this button lies above the veil and is the one that fires.
    button(stage);
    tap();
    EXPECT_THAT(news(), ElementsAre("pressed"));
}

/// Ten rows of 20 points in the lower 60 points of the screen.
class Table : public StageTest, TableSource {
protected:
    int numberOfCells(const TableView&) override { return 10; }
    float cellHeight(const TableView&, int) override { return 20; }
    TableCell* cellAtIndex(TableView&, int) override { return TableCell::create(); }
    void cellTouched(TableView&, TableCell& cell, const Touch&) override {
        diary.push_back(std::to_string(cell.getIndex()));
    }

    // Runs during construction, before SetUp(), so the stage must already exist by then.
    TableView* table = stage->add(TableView::create(this, {kSide, 60}), {0, 0});
};

// Ten rows make 200 points in a window of 60, so the list starts at an offset of 60 - 200 = -140,
// with row 0 between 40 and 60.
TEST_F(Table, StartsAtTheTopAndOffsetZeroShowsTheBottom) {
    tap({50, 50});
    table->setContentOffset({0, 0});
    tap({50, 10});
    EXPECT_THAT(news(), ElementsAre("0", "9"));
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
}

TEST_F(Table, NeitherADragNorATouchOutsideTouchesACell) {
    // Begins and ends within row 0, yet a movement of 10 points scrolls the list to -130 instead
    // of touching the cell.
    drag({50, 42}, {50, 52});
    tap({50, 65});
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -130));
}

TEST_F(Table, SpringsBackFromBeyondItsEnd) {
    drag({50, 55}, {50, 5});
    EXPECT_LT(table->getContentOffset().y, -140);
    step(60);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -140));
}

}  // namespace
