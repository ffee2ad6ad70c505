#include "desktop/Signals.h"

#include <atomic>
#include <csignal>

namespace desktop {

namespace {

std::atomic<bool> caught;

}  // namespace

void catchClosingSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { caught = true; };
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
    // Losing the reader of our output must not lose the save.
    std::signal(SIGPIPE, SIG_IGN);
}

bool closingSignalCaught() {
    return caught;
}

}  // namespace desktop
