#include <cstdio>
#include <cstdlib>
#include <exception>

#include "desktop/Folders.h"
#include "desktop/Signals.h"
#include "desktop/host/Logging.h"
#include "desktop/window/GameWindow.h"

int main(int argc, char** argv) try {
    desktop::ignoreFileSizeLimit();
    const auto parsed = desktop::parseOptions(desktop::Program::Game, argc, argv);
    const auto* options = std::get_if<desktop::Options>(&parsed);
    if (!options) return std::get<int>(parsed);
    desktop::catchClosingSignals();
    // A refusal's box would have the windowing libraries say their piece on standard error.
    desktop::startLogging(*options);
    if (const auto refusal = desktop::openFolders(*options))
        return desktop::refuse(desktop::Program::Game, *refusal);
    return desktop::GameWindow::play(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "kelvara: %s\n", error.what());
    return EXIT_FAILURE;
}
