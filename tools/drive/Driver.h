#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "desktop/host/Host.h"
#include "engine/input/Touch.h"
#include "engine/widgets/Menu.h"
#include "tools/drive/Canvas.h"

namespace drive {

struct PlayedSound {
    std::string file;
    float pitch = 1;
};

/// A button that acted, as it was when it did.
struct PressedButton {
    engine::Weak<engine::MenuItem> button;
    /// The first picture or text that it shows.
    std::string name;
    /// In pixels of the frame, from its top left.
    engine::Rect box;
};

/// What the game has made heard or told its host, and the buttons that acted.
struct Events {
    std::vector<PlayedSound> sounds;
    std::vector<int> mailbox;
    std::vector<desktop::AnalyticsEvent> analytics;
    std::vector<PressedButton> buttons;
};

struct Shot {
    Picture picture;
    int draws = 0;
};

/// A first run greets the player with a guide, which would lie over the screen that was asked for.
void dismissGuides();

/// The hub's screen is alone on stage and takes input: no other mode, change of scene, locking pop-up or
/// card.
bool showsTheHubAlone();
/// The main menu is on display at rest: no other scene, pop-up or card lies over it and no game is starting.
bool showsMainMenu();

/// The game and its host with no window and no sound device. Time moves only when told.
/// Each kind of input is followed by one step. Points are pixels of the frame, from its top left.
class Driver {
public:
    static constexpr desktop::PixelSize kUsualFrame{640, 960};

    /// The folders must be open. Destroying the driver is closing the window.
    explicit Driver(const desktop::Options& options);
    ~Driver();

    /// Nothing moves once the game has asked to quit.
    void step();
    void wait(double seconds);
    double secondsPlayed() const;
    /// Moves the wall clock and nothing else, as a device's sleep does.
    void skipClock(std::int64_t seconds) { clockAtStart_ += seconds; }

    void down(engine::Vec2 pixel);
    void move(engine::Vec2 pixel);
    void up(engine::Vec2 pixel);
    void tap(engine::Vec2 pixel);
    /// Ends the touch without pressing what lies under it, as losing focus does.
    void cancel();
    void key(engine::Key key);
    void background();
    void foreground();
    void reply(int code);

    /// Waits out the splash or a change of scene first. False, having changed nothing, if no such screen is
    /// listed or the hub's screen is not alone on stage: each screen is built on it.
    bool open(const std::string& screen);

    /// Nothing if there is no way to draw.
    std::optional<Shot> shot();

    Events& events() { return events_; }
    bool hasQuit() const { return host_->wantsToQuit(); }

private:
    desktop::PixelSize frame_;
    std::atomic<std::int64_t> clockAtStart_;
    std::atomic<std::int64_t> steps_ = 0;
    Events events_;
    std::optional<desktop::Host> host_;
};

}  // namespace drive
