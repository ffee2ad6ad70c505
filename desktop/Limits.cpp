#include "desktop/Limits.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "desktop/Words.h"

namespace desktop {
namespace {

/// Each store holds three open files, and the display, the sound device, the fonts and a picture being read
/// hold more: a few times what a plain start uses.
constexpr rlim_t kFilesNeeded = 64;

/// Under a limit on address space (ulimit -v) the room that threads reserve, rather than what the game uses,
/// runs out first: each thread that allocates gets an arena of its own, 64 MiB of address space, and the
/// software renderer starts a thread for each core. A few arenas serve as well, and fewer threads draw as
/// well: one for each such share of the limit.
constexpr int kArenasUnderALimit = 2;
constexpr rlim_t kRoomForARendererThread = rlim_t{512} << 20;
constexpr const char* kRendererThreads = "LP_NUM_THREADS";

}  // namespace

void fitToAddressSpace() {
    rlimit room{};
    if (getrlimit(RLIMIT_AS, &room) != 0 || room.rlim_cur == RLIM_INFINITY) return;
    mallopt(M_ARENA_MAX, kArenasUnderALimit);
    const auto cores = static_cast<rlim_t>(std::max(1U, std::thread::hardware_concurrency()));
    const rlim_t threads = std::clamp<rlim_t>(room.rlim_cur / kRoomForARendererThread, 1, cores);
    // What someone asked for stands.
    setenv(kRendererThreads, std::to_string(threads).c_str(), 0);
}

std::optional<Refusal> fitOpenFiles(engine::DeviceLanguage language) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= kFilesNeeded) return std::nullopt;
    files.rlim_cur = std::min(files.rlim_max, kFilesNeeded);
    setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur >= kFilesNeeded) return std::nullopt;
    return Refusal{say(language, Words::TooFewFiles, files.rlim_cur, kFilesNeeded)};
}

}  // namespace desktop
