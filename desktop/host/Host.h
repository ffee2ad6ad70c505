#pragma once

#include <functional>

#include "desktop/Options.h"
#include "desktop/host/DesktopPlatform.h"
#include "desktop/host/Pointer.h"

namespace desktop {

/// One run of the game, from its launch to its last save, with neither a window nor a clock of its own.
/// A process has one in its life, made after `openFolders`.
class Host {
public:
    /// Is told what the game posts to its host.
    struct Listener {
        std::function<void(int value)> onMailbox = [](int) {};
        DesktopPlatform::AnalyticsSink onAnalytics = [](const AnalyticsEvent&) {};
    };

    Host(const Options& options, PixelSize frame, Listener listener);
    /// Goes to the background, which saves, and ends the game.
    ~Host() { close(); }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// One step of the game, then a look into both mailboxes.
    void step();

    Pointer& pointer() { return pointer_; }

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// Ends the game as the destructor does, for a process that must end before the destructor can run.
    /// Done again, it does nothing.
    void close();

    /// The player has confirmed the game's exit question.
    bool wantsToQuit() const { return wantsToQuit_; }

private:
    void pollCommand();
    void pollAnalytics();
    void noteAnalytics(const AnalyticsEvent& event) const;

    Listener listener_;
    DesktopPlatform platform_;
    Pointer pointer_;
    bool inBackground_ = false;
    bool wantsToQuit_ = false;
    bool closed_ = false;
};

}  // namespace desktop
