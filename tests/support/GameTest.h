#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Player.h"
#include "tests/support/TempFolder.h"

/// How the game is launched.
struct Launch {
    /// Noon on Wednesday, 15 May 2024. The time zone is UTC.
    static constexpr std::int64_t kUsualClock = 1'715'774'400;
    static constexpr std::int64_t kDay = 86'400;

    desktop::PixelSize size = drive::Driver::kUsualFrame;
    DeviceLanguage language = DeviceLanguage::English;
    /// It seeds the game's randomness too.
    std::int64_t clock = kUsualClock;
    bool videos = true;
    bool verbose = false;
    /// Otherwise play begins on the main menu, at rest.
    bool fromSplash = false;
    /// Otherwise the titles have been introduced and the day's login is counted, so that neither comes up.
    bool greetings = false;
    /// Otherwise a missing picture, sound or text fails the test.
    bool allowMissing = false;
    /// Otherwise the game's own.
    std::filesystem::path assets;
};

/// A fixture with a data folder of its own.
///
/// The game is full of process-wide state, so each launch runs in a forked process: what its body assigns
/// to captured variables is lost. Make expectations inside it, and carry values out with `remember`.
///
///     plant("luckystars", 50);
///     play([&](Player& player) { player.tap("menu_start.png"); ... });
///     play({.clock = Launch::kUsualClock + Launch::kDay}, [&](Player& player) { ... });  // A restart.
class GameTest : public testing::Test {
protected:
    using Play = std::function<void(Player&)>;

    /// One launch of the game, which ends as closing the window does.
    void play(const Launch& options, const Play& body);
    void play(const Play& body) { play(launch, body); }

    /// Runs `body` in a process that has the folders, language and clock of `launch` but no game: to write
    /// or read saves through the game's own classes, or to test a service alone.
    void withoutGame(const std::function<void()>& body);

    /// Stores a setting before the next launch. A bool is 0 or 1.
    void plant(const std::string& key, int value);
    void plant(const std::string& key, const std::string& value);

    /// A text that outlasts the launch in which it was given.
    void remember(std::string_view name, std::string_view text) { notes_.write(name, text); }
    std::string recall(std::string_view name) const { return notes_.read(name); }

    /// Of `play` without options; a derived fixture may change it.
    Launch launch;

    /// The data folder: `saves.write("save.dat", bytes)`, `saves.read(...)`, `saves.has(...)`.
    TempFolder saves;

private:
    void inGameProcess(const Launch& options, const std::function<void(const desktop::Options&)>& body);

    std::vector<std::function<void()>> plantings_;
    TempFolder notes_;
};
