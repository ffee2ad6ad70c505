/*
 * Launches the game, steps it and shuts it down, and passes what it posts to the listener. After
 * each step the command and event mailboxes are read; events also come directly from platform_,
 * and both ways meet in noteAnalytics. Flags guard the background and the closing, so repeated
 * calls change nothing.
 */
#include "desktop/host/Host.h"

#include "classic/hub/AnalyticsMailbox.h"
#include "classic/hub/MainLayer.h"
#include "desktop/Signals.h"
#include "desktop/host/Logging.h"
#include "engine/audio/Audio.h"
#include "engine/io/Settings.h"
#include "engine/io/Writer.h"
#include "engine/net/Jobs.h"
#include "jni/AppDelegate.h"

namespace desktop {

Host::Host(const Options& options, PixelSize frame, Listener listener)
    : listener_(std::move(listener)),
      platform_(options, [this](const auto& event) { noteAnalytics(event); }) {
    startLogging(options);
    // The programs have done so already; a host made in a test's own process has not.
    ignoreFileSizeLimit();
    // This comes before the launch so that host calls made during it find the platform.
    setPlatform(&platform_);
    AppDelegate::applicationDidFinishLaunching({frame.width, frame.height});
    MainLayer::setMessage(kReplyShopAvailable);
    MainLayer::setMessage(kReplyVideoOffers);
}

void Host::close() {
    if (std::exchange(closed_, true)) return;
    // Going to the background comes first, while the game still runs. The platform is withdrawn
    // last, as the pointer to it must not outlive platform_.
    enterBackground();
    cancelJobs();
    director().end();
    finishWrites();
    settings::close();
    audio::close();
    setPlatform(nullptr);
}

void Host::step() {
    director().step();
    pollCommand();
    pollAnalytics();
}

void Host::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    // A touch held now would otherwise stay open through the pause.
    pointer_.cancel();
    AppDelegate::applicationDidEnterBackground();
    audio::pauseOutput();
}

void Host::enterForeground() {
    if (!std::exchange(inBackground_, false)) return;
    audio::resumeOutput();
    AppDelegate::applicationWillEnterForeground();
}

void Host::pollCommand() {
    const int value = MainLayer::getMessage();
    if (value == 0) return;
    logInfo("host: mailbox {}", value);
    listener_.onMailbox(value);
    // The flag stays set, and the window's loop ends on it.
    if (value == mailboxValue(Request::Quit)) wantsToQuit_ = true;
}

void Host::pollAnalytics() {
    const int state = MainLayer::getEventState();
    if (state == AnalyticsMailbox::kEmpty) return;
    const bool labelled = state == AnalyticsMailbox::kLabelledEvent;
    // The label is read only for a labelled event; any other passes an empty one.
    noteAnalytics({MainLayer::getEventString(), labelled ? MainLayer::getLabelString() : ""});
}

void Host::noteAnalytics(const AnalyticsEvent& event) const {
    logInfo("host: analytics {} {}", event.name, event.label);
    listener_.onAnalytics(event);
}

}  // namespace desktop
