// What the program takes to start, to show all its screens, and to do nothing.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include <thread>

#include "bench/Measurements.h"
#include "bench/Stopwatch.h"
#include "bench/TimedGame.h"
#include "classic/hub/MainLayer.h"
#include "desktop/window/GameWindow.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Inspect.h"
#include "tools/drive/Screens.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int kSecondsOnAScreen = 4;
constexpr auto kTimeToReachMenu = 3s;
/// Time to save, or to come to rest.
constexpr auto kTimeToSettle = 1s;
/// The menu opens with fireworks, the last of which may burn out eight and a half seconds after it is built.
constexpr auto kTimeToQuietMenu = 7s;
constexpr auto kTimeMeasured = 3s;

/// What the loader and the libraries took before `main`, which a forked process is spared.
const double kLoadingMilliseconds = Stopwatch::read(CLOCK_PROCESS_CPUTIME_ID);

/// Counts a third more for the smaller copies that the device keeps of a picture.
double textureMegabytes() {
    return static_cast<double>(Texture::totalBytes()) * 4 / 3 / 1e6;
}

/// The buttons that close the hub's pop-ups that do not answer the back key: a cross, an OK or a claim.
constexpr std::array kWaysOut{"quit.png", "btnClose.png", "ok_mission_", "/get_", "t_text_sure_"};
/// More than any screen stacks.
constexpr int kMostPopups = 8;

/// The uppermost picture that closes a pop-up, or null.
const Node* wayOut() {
    const std::vector<Node*> nodes = drive::visibleNodes();
    const auto closes = [](const Node* node) {
        const std::string picture = node->pictureName();
        return std::ranges::any_of(kWaysOut,
                                   [&](const char* name) { return picture.find(name) != std::string::npos; });
    };
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), closes);
    return found == nodes.rend() ? nullptr : *found;
}

/// As a player would: back out of the modes, then close what is left open over the hub.
void returnToMenu(TimedGame& game) {
    if (director().isModal()) director().key(Key::Back);
    while (director().sceneCount() > 1) director().popScene();
    game.waitUntil([] { return !director().isModal() && hubIsUp(); });
    if (g_mainLayer->getCurStateId() != StateId::Menu) g_mainLayer->leaveGame();
    game.wait(1);
    for (int popup = 0; popup < kMostPopups; ++popup) {
        const Node* button = wayOut();
        if (!button) break;
        game.tap(button->worldBox().center());
        game.wait(1);
    }
}

const char* glText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "unknown";
}

void tellWindow(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
}

}  // namespace

/// The splash's steps follow each other at once, and of its frames only the first is drawn.
Results start(const desktop::Options& options) {
    const Stopwatch whole;
    const Stopwatch cpu(CLOCK_THREAD_CPUTIME_ID);
    openSurface();
    const double context = whole.milliseconds();
    openSpeakers();
    drive::Driver driver(options);
    double drawing = 0;
    const auto drawTimed = [&drawing] {
        const Stopwatch frame;
        TimedGame::draw();
        drawing += frame.milliseconds();
    };
    drawTimed();
    while (!hubIsUp()) driver.step();
    drawTimed();
    const double total = kLoadingMilliseconds + whole.milliseconds();
    return {{kStart.key, total},
            {kStartCpu.key, kLoadingMilliseconds + cpu.milliseconds()},
            {kContext.key, context},
            {kFirstFrames.key, drawing},
            {kGameStart.key, total - context - drawing}};
}

/// Every screen that the driver lists, one after another in one run. It names the GL that draws them all.
Results tour(const desktop::Options& options) {
    TimedGame game(options);
    fmt::print(stderr, "kelvara-bench: GL is {}, {}\n", glText(GL_RENDERER), glText(GL_VERSION));
    double most = 0;
    for (const auto& [screen, opener] : drive::listedScreens()) {
        // Over what the last screen left on the hub that no button of the tour closes, where the driver's
        // `open` would refuse.
        drive::dismissGuides();
        opener();
        for (int second = 0; second < kSecondsOnAScreen; ++second) {
            game.wait(1);
            director().record(director().getFrameSize());
            most = std::max(most, textureMegabytes());
        }
        returnToMenu(game);
    }
    return {{kTextures.key, textureMegabytes()}, {kMostTextures.key, most}};
}

namespace {

/// The real window's loop in real time, with every thread of the process counted, over a few seconds
/// after `arrange` has been told to it on the menu and it has had time to settle.
double windowLoad(const desktop::Options& options, const std::function<void()>& arrange,
                  std::chrono::seconds settle = kTimeToSettle) {
    double load = 0;
    const std::jthread user([&] {
        std::this_thread::sleep_for(kTimeToReachMenu);
        arrange();
        std::this_thread::sleep_for(settle);
        const Stopwatch elapsed;
        const Stopwatch cpu(CLOCK_PROCESS_CPUTIME_ID);
        std::this_thread::sleep_for(kTimeMeasured);
        load = 100 * cpu.milliseconds() / elapsed.milliseconds();
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    if (!desktop::GameWindow::play(options)) giveUp("there is no window");
    return load;
}

}  // namespace

/// It has a second to save before it is measured.
Results minimise(const desktop::Options& options) {
    return {{kIdleLoad.key, windowLoad(options, [] { tellWindow(SDL_WINDOWEVENT_MINIMIZED); })}};
}

Results restOnMenu(const desktop::Options& options) {
    return {{kMenuLoad.key, windowLoad(
                                options, [] { postToGameThread(finishGuides); }, kTimeToQuietMenu)}};
}

Results restOnModesHub(const desktop::Options& options) {
    const auto openHub = [] {
        postToGameThread([] {
            finishGuides();
            drive::listedScreens().at("modes-hub")();
        });
    };
    return {{kRestingLoad.key, windowLoad(options, openHub)}};
}

Results stepMenuAtRest(const desktop::Options& options) {
    TimedGame game(options);
    finishGuides();
    game.wait(std::chrono::duration<double>(kTimeToQuietMenu).count());
    return game.restingSteps();
}

Results stepUnderPopUp(const desktop::Options& options) {
    TimedGame game(options);
    finishGuides();
    game.wait(std::chrono::duration<double>(kTimeToQuietMenu).count());
    drive::listedScreens().at("events-red-packet")();
    game.wait(std::chrono::duration<double>(kTimeToSettle).count());
    return game.restingSteps();
}

}  // namespace bench
