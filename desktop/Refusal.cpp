#include "desktop/Refusal.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <vector>

#include "desktop/Display.h"
#include "desktop/MessageBox.h"
#include "desktop/Signals.h"
#include "engine/core/Log.h"

namespace desktop {
namespace {

/// Holds the words of a box for the process that is to show it.
constexpr const char* kBoxWords = "KELVARA_BOX_WORDS";
/// How often a box's waiting looks for a closing signal.
constexpr auto kLookForSignal = std::chrono::milliseconds(50);
constexpr unsigned kFirstWide = 0x2E80;  ///< From here on characters are of East Asian scripts.

/// A piece that a line may end after: a word, or one wide character.
struct Piece {
    std::string_view text;
    std::size_t columns = 0;
    bool spaced = false;  ///< Comes after a space.
};

/// The length of the UTF-8 sequence that begins with `lead`, and whether it is of a wide script.
std::pair<std::size_t, bool> character(unsigned char lead, std::string_view rest) {
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length < 3 || rest.size() < length) return {std::min(length, rest.size()), false};
    const unsigned point = ((lead & 0x0F) << 12) | ((rest[1] & 0x3F) << 6) | (rest[2] & 0x3F);
    return {length, length == 4 || point >= kFirstWide};
}

std::vector<Piece> piecesOf(std::string_view words) {
    std::vector<Piece> pieces;
    bool spaced = false;
    bool inWord = false;
    while (!words.empty()) {
        const auto [length, wide] = character(words.front(), words);
        if (words.front() == ' ') {
            spaced = true;
            inWord = false;
        } else if (wide || !inWord) {
            pieces.push_back({words.substr(0, length), wide ? 2U : 1U, spaced});
            spaced = false;
            inWord = !wide;
        } else {
            Piece& word = pieces.back();
            word.text = std::string_view(word.text.data(), word.text.size() + length);
            ++word.columns;
        }
        words.remove_prefix(length);
    }
    return pieces;
}

/// Shown by a process of its own, the program started anew, so that the box can go with the game, and with it
/// anything that the windowing library starts for it: they are a group of their own, named by the number
/// answered. A copy made by fork alone would share the game's connection to the display.
pid_t openBox(const std::string& text) {
    const pid_t box = fork();
    if (box == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv(kBoxWords, text.c_str(), 1);
        execl("/proc/self/exe", "kelvara", nullptr);
        _exit(EXIT_FAILURE);
    }
    if (box > 0) setpgid(box, box);
    return box;
}

void closeBox(pid_t box) {
    kill(-box, SIGKILL);
    waitpid(box, nullptr, 0);
}

std::vector<pid_t>& boxesBeside() {
    static std::vector<pid_t> open;
    return open;
}

void closeBoxesBeside() {
    for (const pid_t box : boxesBeside()) closeBox(box);
}

/// Waits for the player to close it, unless a closing signal comes first.
void showBox(const std::string& text) {
    const pid_t box = openBox(text);
    if (box < 0) return;
    while (waitpid(box, nullptr, WNOHANG) == 0) {
        if (closingSignalCaught()) closeBox(box);
        std::this_thread::sleep_for(kLookForSignal);
    }
}

}  // namespace

std::string wrapped(std::string_view words) {
    std::string text;
    std::size_t columns = 0;
    for (const Piece& piece : piecesOf(words)) {
        const std::size_t space = piece.spaced ? 1 : 0;
        if (columns > 0 && columns + space + piece.columns > kBoxColumns) {
            text += '\n';
            columns = 0;
        } else if (columns > 0 && piece.spaced) {
            text += ' ';
            columns += space;
        }
        text += piece.text;
        columns += piece.columns;
    }
    return text;
}

int refuse(Program program, const Refusal& refusal) {
    engine::logError("kelvara: {}", refusal.words);
    if (program == Program::Driver) return EXIT_FAILURE;
    const bool startsVideo = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if ((!startsVideo || startVideo()) && showsWindows()) showBox(refusal.words);
    if (startsVideo) SDL_Quit();
    return EXIT_FAILURE;
}

bool isBoxOnly() {
    const char* words = std::getenv(kBoxWords);
    if (!words) return false;
    if (startVideo()) showMessageBox(wrapped(words));
    SDL_Quit();
    return true;
}

void tell(const std::string& words) {
    engine::logError("kelvara: {}", words);
    if (!showsWindows()) return;
    if (boxesBeside().empty()) std::atexit(closeBoxesBeside);
    if (const pid_t box = openBox(words); box > 0) boxesBeside().push_back(box);
}

}  // namespace desktop
