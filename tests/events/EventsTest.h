#pragma once

#include "events/model/ActiveCenterModel.h"
#include "tests/support/GameTest.h"

/// A Chinese game, and the ways to give its events centre something to show.
class EventsTest : public GameTest {
protected:
    EventsTest() { launch.language = DeviceLanguage::ChineseMainland; }

    static ActiveCenterModel& model() { return *ActiveCenterModel::getInstance(); }

    /// A reply with all six kinds of event, running from 10 to 20 May 2024.
    static std::string fullReply();
    /// Hands a reply to the game, with every tab switched on, and waits until it is stored.
    static void receive(Player& player, const std::string& reply = fullReply());
    static void openWindow(Player& player, kActiveItemType tab);
    /// Taps the message pop-up away, once it shows this text.
    static void dismiss(Player& player, std::string_view message);

    /// Runs a statement on the events' database, from outside the game.
    void executeSql(const std::string& sql);
};
