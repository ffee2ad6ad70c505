/*
 * Settles limits, options and folders first, then answers commands from standard input with lines
 * of JSON on standard output. Quitting, a closing signal and the end of input all end the loop
 * with success.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "desktop/Folders.h"
#include "desktop/Limits.h"
#include "desktop/Signals.h"
#include "tools/drive/Protocol.h"

int main(int argc, char** argv) try {
    desktop::ignoreFileSizeLimit();
    desktop::fitToAddressSpace();
    const auto parsed = desktop::parseOptions(desktop::Program::Driver, argc, argv);
    const auto* options = std::get_if<desktop::Options>(&parsed);
    if (!options) return std::get<int>(parsed);
    desktop::catchClosingSignals();
    // The first refusal wins: the folders are not opened when the open-file limit was refused.
    auto refusal = desktop::fitOpenFiles(options->language);
    if (!refusal) refusal = desktop::openFolders(*options);
    if (refusal) return desktop::refuse(desktop::Program::Driver, *refusal);

    drive::Driver driver(*options);
    drive::Protocol protocol(driver);
    std::string line;
    while (!protocol.isOver() && !desktop::closingSignalCaught() && std::getline(std::cin, line)) {
        // std::endl flushes, so a program that waits on a pipe gets this answer before it sends
        // its next command.
        std::cout << protocol.answer(line) << std::endl;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kelvara-drive: " << error.what() << std::endl;
    return EXIT_FAILURE;
}
