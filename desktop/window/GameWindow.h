#pragma once

#include "desktop/GlWindow.h"
#include "desktop/host/Host.h"
#include "desktop/window/Redraws.h"
#include "desktop/window/SurfaceMemory.h"
#include "engine/core/StepPacer.h"

namespace desktop {

/// Runs the game in a window, in real time.
class GameWindow {
public:
    /// Plays until the window is closed. False, after telling the player why, if there can be no window.
    static bool play(const Options& options);

private:
    GameWindow(const Options& options, PixelSize frame, const GlWindow& window);

    void run();
    void showFrame();
    void tellOfDamage();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    engine::Vec2 framePixel(int x, int y) const;

    const GlWindow& window_;
    PixelSize frame_;
    Host host_;
    engine::StepPacer pacer_{engine::StepPacer::Clock::now()};
    Redraws redraws_;
    SurfaceMemory surface_;
    engine::DeviceLanguage language_;
    bool closed_ = false;
    bool damageTold_ = false;
};

}  // namespace desktop
