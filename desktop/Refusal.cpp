#include "desktop/Refusal.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "desktop/Display.h"
#include "engine/core/Log.h"

namespace desktop {
namespace {

/// The box is as wide as its longest line, and does not wrap them.
constexpr std::size_t kLongestLine = 64;

std::string wrapped(std::string_view words) {
    std::string text;
    std::size_t lineStart = 0;
    while (!words.empty()) {
        const std::string_view word = words.substr(0, words.find(' '));
        words.remove_prefix(std::min(words.size(), word.size() + 1));
        if (text.size() > lineStart && text.size() - lineStart + 1 + word.size() > kLongestLine) {
            text += '\n';
            lineStart = text.size();
        } else if (text.size() > lineStart) {
            text += ' ';
        }
        text += word;
    }
    return text;
}

}  // namespace

int refuse(Program program, const Refusal& refusal) {
    engine::logError("kelvara: {}", refusal.words);
    if (program == Program::Driver) return EXIT_FAILURE;
    const bool startsVideo = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    // The box waits for the player to close it.
    if ((!startsVideo || startVideo()) && showsWindows())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kelvara", wrapped(refusal.words).c_str(), nullptr);
    if (startsVideo) SDL_Quit();
    return EXIT_FAILURE;
}

}  // namespace desktop
