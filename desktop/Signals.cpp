#include "desktop/Signals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <utility>

namespace desktop {

namespace {

std::atomic<int> caught;
/// The loop looks at every frame, and five times a second when minimised: one that has not looked by then is
/// stuck in a frame.
constexpr time_t kSecondsToNotice = 5;

/// The watch's own alarm, told from any other SIGALRM (sent by someone else, or set with `alarm` by a
/// library) by the value it carries.
timer_t watch;
int watchMark;

void setWatch(time_t seconds) {
    const itimerspec when{.it_interval = {}, .it_value = {.tv_sec = seconds, .tv_nsec = 0}};
    timer_settime(watch, 0, &when, nullptr);
}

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
    setWatch(kSecondsToNotice);
}

void onAlarm(int, siginfo_t* info, void*) {
    const bool isTheWatch = info->si_code == SI_TIMER && info->si_value.sival_ptr == &watchMark;
    if (isTheWatch && caught != 0) endBy(caught);
}

}  // namespace

void ignoreFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void catchClosingSignals() {
    struct sigaction action {};
    action.sa_handler = onClosingSignal;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
    static bool watchMade = false;
    sigevent ring{};
    ring.sigev_notify = SIGEV_SIGNAL;
    ring.sigev_signo = SIGALRM;
    ring.sigev_value.sival_ptr = &watchMark;
    if (!std::exchange(watchMade, true)) timer_create(CLOCK_MONOTONIC, &ring, &watch);
    struct sigaction alarmAction {};
    alarmAction.sa_sigaction = onAlarm;
    alarmAction.sa_flags = SA_SIGINFO;
    sigaction(SIGALRM, &alarmAction, nullptr);
    // Losing the reader of our output must not lose the save.
    std::signal(SIGPIPE, SIG_IGN);
}

bool closingSignalCaught() {
    if (caught == 0) return false;
    setWatch(0);
    return true;
}

}  // namespace desktop
