#include "desktop/window/GameWindow.h"

#include <SDL.h>
#include <sys/mman.h>

#include <fmt/ranges.h>

#include <thread>

#include "app/Prelude.h"
#include "desktop/Display.h"
#include "desktop/DisplayLoss.h"
#include "desktop/Refusal.h"
#include "desktop/Signals.h"
#include "desktop/Words.h"
#include "desktop/host/Logging.h"
#include "desktop/window/Letterbox.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"

namespace desktop {
namespace {

constexpr PixelSize kSmallestWindow{160, 160};
/// The box names no more of the files that are missing or damaged.
constexpr std::size_t kDamageNamed = 4;
constexpr int kRoomForTitleBar = 64;
/// How often a minimised window wakes to see whether it is shown again or a signal has come. It sleeps in
/// between: without a display server to wait on, SDL would look for events every millisecond.
constexpr auto kDoze = std::chrono::milliseconds(200);

PixelSize roomOnDisplay() {
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &usable);
    return {usable.w, std::max(usable.h - kRoomForTitleBar, kSmallestWindow.height)};
}

PixelSize tallestTwoByThree(PixelSize room) {
    const int unit = std::min(room.width / 2, room.height / 3);
    return {2 * unit, 3 * unit};
}

/// A frame too large for the display is shown smaller.
PixelSize windowSizeFor(PixelSize frame, PixelSize room) {
    const Viewport fitted = letterbox(frame, room);
    return fitted.height < frame.height ? PixelSize{fitted.width, fitted.height} : frame;
}

void dress(SDL_Window* window) {
    SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);
    if (const auto icon = png::decode(files::read("icon.png").value_or("")))
        SDL_SetWindowIcon(window, icon.get());
    SDL_GL_SetSwapInterval(1);
    // An input method would keep the M key for itself.
    SDL_StopTextInput();
}

/// The graphics driver needs this much room to start; where it has not got it, SDL's complaint is of
/// some device or resource and does not say that it is memory.
constexpr std::size_t kRoomForGraphics = std::size_t{512} << 20;

bool hasRoomForGraphics() {
    void* room = mmap(nullptr, kRoomForGraphics, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return false;
    munmap(room, kRoomForGraphics);
    return true;
}

std::string whyNoWindow(DeviceLanguage language) {
    if (!hasRoomForGraphics()) return say(language, Words::NoMemoryForWindow);
    return say(language, Words::CannotOpenWindow, SDL_GetError());
}

bool isPlayersDoing(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return true;
        default: return false;
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    if (event.keysym.sym == SDLK_ESCAPE) director().key(Key::Back);
    if (event.keysym.sym == SDLK_m) director().key(Key::Menu);
}

}  // namespace

bool GameWindow::play(const Options& options) {
    startLogging(options);
    const bool hasVideo = startVideo();
    const PixelSize room = roomOnDisplay();
    const PixelSize frame = options.size.value_or(tallestTwoByThree(room));
    // Never closed: that would unload the graphics driver, whose memory would then read as leaked.
    static const GlWindow* const window =
        hasVideo ? GlWindow::open(windowSizeFor(frame, room), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)
                       .release()
                 : nullptr;
    if (!window) {
        refuse(Program::Game, {whyNoWindow(options.language)});
        return false;
    }
    dress(window->handle());
    audio::open(audio::Output::Speakers);
    GameWindow(options, frame, *window).run();
    return true;
}

GameWindow::GameWindow(const Options& options, PixelSize frame, const GlWindow& window)
    : window_(window), frame_(frame), host_(options, frame, {}), language_(options.language) {}

void GameWindow::run() {
    closeOnDisplayLoss(window_.handle(), [this] { host_.close(); });
    while (!closed_ && !closingSignalCaught() && !host_.wantsToQuit()) {
        if (host_.isInBackground()) {
            std::this_thread::sleep_for(kDoze);
            pacer_ = StepPacer(StepPacer::Clock::now());
        } else {
            std::this_thread::sleep_until(pacer_.nextStep());
        }
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (!host_.isInBackground()) showFrame();
        tellOfDamage();
    }
}

/// Once in a run. Without a word the player would see only a screen that lacks something, or a board with no
/// stars; the names are on standard error one by one as they are found missing.
void GameWindow::tellOfDamage() {
    if (damageTold_) return;
    const std::vector<std::string> missing = missingResources();
    if (missing.empty()) return;
    damageTold_ = true;
    const std::size_t named = std::min(missing.size(), kDamageNamed);
    std::string names = fmt::format("{}", fmt::join(missing.begin(), missing.begin() + named, ", "));
    if (named < missing.size()) names += ", …";
    tell(say(language_, Words::DamagedAssets, names));
}

/// The frame is recorded at every step, but drawn only when it shows something new.
void GameWindow::showFrame() {
    for (int steps = pacer_.takeSteps(StepPacer::Clock::now()); steps > 0; --steps) host_.step();
    const Viewport viewport = letterbox(frame_, window_.drawableSize());
    const Canvas& canvas = director().record({viewport.width, viewport.height});
    const auto changes = redraws_.due(canvas, viewport, surface_.age());
    if (!changes) return;
    GlDevice::get().upload(canvas);
    GlDevice::get().draw(canvas, viewport, *changes);
    // The drawing library, writing to a display that is gone, would go on for half a minute.
    closeIfDisplayLost();
    SDL_GL_SwapWindow(window_.handle());
}

/// SDL reports the first finger on a touch screen as the left button.
void GameWindow::handle(const SDL_Event& event) {
    if (isPlayersDoing(event)) redraws_.hurry();
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_SYSWMEVENT: closed_ = closed_ || isWindowLost(event); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_MOUSEMOTION: host_.pointer().move(framePixel(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        default: break;
    }
}

void GameWindow::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: host_.pointer().cancel(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: host_.enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            host_.enterForeground();
            redraws_.invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: redraws_.invalidate(); break;
        default: break;
    }
}

void GameWindow::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 pixel = framePixel(event.x, event.y);
    if (event.state == SDL_RELEASED) {
        host_.pointer().up(pixel);
    } else if (Rect(0, 0, frame_.width, frame_.height).contains(pixel)) {
        host_.pointer().down(pixel);
    }
}

Vec2 GameWindow::framePixel(int x, int y) const {
    PixelSize size;
    SDL_GetWindowSize(window_.handle(), &size.width, &size.height);
    return framePixelAt({x, y}, frame_, size);
}

}  // namespace desktop
