#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>

#include "desktop/Folders.h"
#include "desktop/Limits.h"
#include "desktop/Signals.h"
#include "desktop/Words.h"
#include "desktop/host/Logging.h"
#include "desktop/window/GameWindow.h"

namespace {

/// What the player is told of a failure that ends the game. The game has been saved on the way out, as the
/// window and the host were taken down.
desktop::Refusal explained(engine::DeviceLanguage language, const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    const bool shortOfMemory =
        dynamic_cast<const std::bad_alloc*>(&error) ||
        (system && (system->code().value() == EAGAIN || system->code().value() == ENOMEM));
    if (shortOfMemory) return {desktop::say(language, desktop::Words::NoMemory)};
    return {error.what()};
}

int play(const desktop::Options& options) try {
    desktop::catchClosingSignals();
    // A refusal's box would have the windowing libraries say their piece on standard error.
    desktop::startLogging(options);
    auto refusal = desktop::fitOpenFiles(options.language);
    if (!refusal) refusal = desktop::openFolders(options);
    if (refusal) return desktop::refuse(desktop::Program::Game, *refusal);
    return desktop::GameWindow::play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    return desktop::refuse(desktop::Program::Game, explained(options.language, error));
}

}  // namespace

int main(int argc, char** argv) try {
    if (desktop::isBoxOnly()) return EXIT_SUCCESS;
    desktop::ignoreFileSizeLimit();
    desktop::fitToAddressSpace();
    const auto parsed = desktop::parseOptions(desktop::Program::Game, argc, argv);
    const auto* options = std::get_if<desktop::Options>(&parsed);
    return options ? play(*options) : std::get<int>(parsed);
} catch (const std::exception& error) {
    std::fprintf(stderr, "kelvara: %s\n", error.what());
    return EXIT_FAILURE;
}
