#include "desktop/Signals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

namespace desktop {

namespace {

std::atomic<int> caught;
/// The loop looks at every frame, and five times a second when minimised: one that has not looked by then is
/// stuck in a frame.
constexpr unsigned kSecondsToNotice = 5;

/// Ends the program as the signal would have, had it not been caught.
[[noreturn]] void endBy(int number) {
    std::signal(number, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(number);
    _exit(128 + number);
}

void onClosingSignal(int number) {
    if (caught.exchange(number) != 0) endBy(number);
    alarm(kSecondsToNotice);
}

void onNotNoticed(int) {
    endBy(caught);
}

}  // namespace

void ignoreFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void catchClosingSignals() {
    struct sigaction action {};
    action.sa_handler = onClosingSignal;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
    action.sa_handler = onNotNoticed;
    sigaction(SIGALRM, &action, nullptr);
    // Losing the reader of our output must not lose the save.
    std::signal(SIGPIPE, SIG_IGN);
}

bool closingSignalCaught() {
    if (caught == 0) return false;
    alarm(0);
    return true;
}

}  // namespace desktop
