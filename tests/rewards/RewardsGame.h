#pragma once

#include "app/ConfigManager.h"
#include "engine/net/Jobs.h"
#include "events/invite/Invite.h"
#include "tests/classic/ClassicGame.h"
#include "tests/support/LoopbackServer.h"

/// A player who starts with a known balance.
class RewardsGame : public ClassicGame {
protected:
    static constexpr int kPurse = 100;

    RewardsGame() {
        plant("isFirstPlay", 1);
        plant("luckystars", kPurse);
    }

    static int earned() { return hub().luckyStars - kPurse; }

    /// Lets a pop-up grow to its full size, or go away.
    static void settle(Player& player) { player.wait(0.7); }

    void expectEarnedAfterRestart(
        int stars, const Play& more = [](Player&) {}) {
        play([&](Player& player) {
            EXPECT_EQ(earned(), stars) << "after a restart";
            more(player);
        });
    }

    /// Acts as if a configuration had come from `server`, and waits for the downloads that it starts.
    static void configureFrom(const LoopbackServer& server, Player& player) {
        Invite::get()->Server = server.url();
        ConfigManager::getInstance()->LoadServerConfig();
        ConfigManager::getInstance()->configReceived = true;
        player.step();
        awaitJobs();
        player.wait(0.1);
    }
};
