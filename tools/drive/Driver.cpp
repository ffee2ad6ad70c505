/*
 * Runs the game in steps of a sixtieth of a second, feeds it input and gathers in events_ what it
 * plays, reports and presses. Time is a count of steps: step() alone raises it, and both
 * secondsPlayed and the wall clock are worked out from it. The clock and the observers are hooks
 * outside the Driver that point back to it, so their setting and clearing must enclose the host's
 * life.
 */
#include "tools/drive/Driver.h"

#include "classic/hub/MainLayer.h"
#include "classic/menu/MenuState.h"
#include "desktop/Signals.h"
#include "engine/audio/Audio.h"
#include "tools/drive/Inspect.h"
#include "tools/drive/Screens.h"

namespace drive {
namespace {

constexpr int kStepsASecond = 60;
constexpr int kLongestWaitForHub = 5 * kStepsASecond;

bool hubIsReady() {
    return g_mainLayer && !director().isChangingScene();
}

}  // namespace

// Needs the hub to exist, which open makes sure of first.
void dismissGuides() {
    constexpr int kLongestChain = 4;
    for (int i = 0; i < kLongestChain; ++i) g_mainLayer->showGuide();
}

bool showsTheHubAlone() {
    return g_mainLayer && !g_mainLayer->inputLocked && director().sceneCount() == 1 &&
           !director().isChangingScene() && !director().isModal();
}

bool showsMainMenu() {
    const MenuState* menu = g_mainLayer ? g_mainLayer->getMenueState() : nullptr;
    return menu && !menu->isStarting() && !g_mainLayer->inputLocked && director().sceneCount() == 1 &&
           !director().isChangingScene() && !director().isModal();
}

Driver::Driver(const desktop::Options& options)
    : frame_(options.size.value_or(kUsualFrame)), clockAtStart_(options.clock.value_or(wallClock())) {
    // Whole seconds only: the clock stands still for 59 steps and moves on by one at the 60th.
    setWallClock([this] { return clockAtStart_ + steps_ / kStepsASecond; });
    audio::setEffectObserver([this](std::string_view file, float pitch) {
        events_.sounds.push_back({std::string(file), pitch});
    });
    setActivationObserver([this](MenuItem& button) {
        events_.buttons.push_back({&button, nameOf(button), boxInFrame(button)});
    });
    host_.emplace(
        options, frame_,
        desktop::Host::Listener{
            .onMailbox = [this](int value) { events_.mailbox.push_back(value); },
            .onAnalytics =
                [this](const desktop::AnalyticsEvent& event) { events_.analytics.push_back(event); },
        });
    // The first step puts the splash on stage.
    step();
}

Driver::~Driver() {
    // The host goes first, while the hooks still work for whatever it does on closing. They
    // capture this, so they must be cleared before the members are gone.
    host_.reset();
    setActivationObserver({});
    audio::setEffectObserver({});
    setWallClock({});
}

void Driver::step() {
    if (hasQuit()) return;
    ++steps_;
    host_->step();
}

void Driver::wait(double seconds) {
    // Rounded to whole steps: 0.6 seconds is 36 steps, and 0.004 is none. A caught closing signal
    // cuts the wait short.
    for (auto left = std::llround(seconds * kStepsASecond); left > 0 && !desktop::closingSignalCaught();
         --left)
        step();
}

double Driver::secondsPlayed() const {
    return static_cast<double>(steps_) / kStepsASecond;
}

void Driver::down(Vec2 pixel) {
    host_->pointer().down(pixel);
    step();
}

void Driver::move(Vec2 pixel) {
    host_->pointer().move(pixel);
    step();
}

void Driver::up(Vec2 pixel) {
    host_->pointer().up(pixel);
    step();
}

void Driver::tap(Vec2 pixel) {
    // Press and release fall within one step here, while down() followed by up() takes two.
    host_->pointer().down(pixel);
    up(pixel);
}

void Driver::cancel() {
    host_->pointer().cancel();
    step();
}

void Driver::key(Key key) {
    director().key(key);
    step();
}

void Driver::background() {
    host_->enterBackground();
    step();
}

void Driver::foreground() {
    host_->enterForeground();
    step();
}

void Driver::reply(int code) {
    MainLayer::setMessage(code);
    step();
}

bool Driver::open(const std::string& screen) {
    const auto listed = listedScreens().find(screen);
    // Checked before any waiting, so a refused name costs no steps.
    if (listed == listedScreens().end() || host_->isInBackground()) return false;
    for (int steps = 0; steps < kLongestWaitForHub && !hubIsReady(); ++steps) step();
    // The wait covers only a missing hub or a change of scene. Anything else that lies over the
    // hub is refused at once.
    if (!hubIsReady() || !showsTheHubAlone()) return false;
    dismissGuides();
    listed->second();
    step();
    return true;
}

std::optional<Shot> Driver::shot() {
    // Drawing needs the GL context, so the canvas is opened first.
    if (!openCanvas(frame_)) return std::nullopt;
    const int draws = director().draw({0, 0, frame_.width, frame_.height});
    return Shot{readCanvas(), draws};
}

}  // namespace drive
