#include "desktop/host/Logging.h"

#include <SDL.h>
#include <dlfcn.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace desktop {
namespace {

/// Longer complaints are cut short.
constexpr std::size_t kLongestLine = 512;
/// Read by the sound library when it first opens a device; 0 writes nothing.
constexpr const char* kSoundLogLevel = "ALSOFT_LOGLEVEL";

using AlsaHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                             ...);
using WaylandHandler = void (*)(const char* format, va_list arguments);

void logLibraryLine(const char* library, const char* format, va_list arguments) {
    std::array<char, kLongestLine> line{};
    std::vsnprintf(line.data(), line.size(), format, arguments);
    std::string_view text(line.data());
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    engine::logInfo("{}: {}", library, text);
}

void fromAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* format,
              ...) {
    va_list arguments;
    va_start(arguments, format);
    logLibraryLine("ALSA", format, arguments);
    va_end(arguments);
}

void fromWayland(const char* format, va_list arguments) {
    logLibraryLine("Wayland", format, arguments);
}

void fromSdl(void* /*data*/, int /*category*/, SDL_LogPriority /*priority*/, const char* message) {
    engine::logInfo("SDL: {}", message);
}

/// The sound and video libraries load these themselves when they need them, and find them loaded, with the
/// handler set. A library that is not installed has nothing to say.
template <class Handler>
void setHandler(const char* library, const char* setter, Handler handler) {
    void* loaded = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (!loaded) return;
    if (void* set = dlsym(loaded, setter)) reinterpret_cast<void (*)(Handler)>(set)(handler);
}

}  // namespace

void startLogging(const Options& options) {
    if (options.verbose) {
        engine::setLogSink([](engine::LogLevel, std::string_view line) {
            std::fputs(fmt::format("{}\n", line).c_str(), stderr);
        });
    } else {
        // The sound library can write only to a file of its own; what someone asked of it stands.
        setenv(kSoundLogLevel, "0", 0);
    }
    SDL_LogSetOutputFunction(fromSdl, nullptr);
    setHandler<AlsaHandler>("libasound.so.2", "snd_lib_error_set_handler", fromAlsa);
    setHandler<WaylandHandler>("libwayland-client.so.0", "wl_log_set_handler_client", fromWayland);
}

}  // namespace desktop
