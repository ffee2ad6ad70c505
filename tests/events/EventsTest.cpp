/*
 * Feeds the events centre a stored reply without a network, opens its window on a chosen tab, and
 * reaches its database while no game is running.
 */
#include "tests/events/EventsTest.h"

#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "events/server/ActiveHttpRequest.h"
#include "events/window/ActiveCenterLayer.h"

std::string EventsTest::fullReply() {
    return files::read("../tests/data/events_reply.json").value();
}

void EventsTest::receive(Player& player, const std::string& reply) {
    model().switches.fill(true);
    ActiveHttpRequest::getInstance()->requestFinish(reply, "get");
    finishWrites();
    player.step();
}

void EventsTest::openWindow(Player& player, kActiveItemType tab) {
    g_mainLayer->getMenueState()->onEventMenu();
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(ActiveCenterLayer::getActiveCenterLayer());
    ActiveCenterLayer::getActiveCenterLayer()->onActiveItem(tab);
    player.wait(0.5);
}

void EventsTest::dismiss(Player& player, std::string_view message) {
    player.waitFor(message, 1);
    player.wait(0.5);
    player.tap("t_text_sure.png");
    player.wait(0.2);
}

void EventsTest::executeSql(const std::string& sql) {
    // The path is under the test's own saves folder, so the statement changes what the next game
    // started there will read.
    withoutGame([&] { EXPECT_TRUE(Database(saves / "activecenter.db").execute(sql)); });
}
