#include "desktop/Limits.h"

#include <sys/resource.h>

#include <algorithm>

#include "desktop/Words.h"

namespace desktop {
namespace {

/// Each store holds three open files, and the display, the sound device, the fonts and a picture being read
/// hold more: a few times what a plain start uses.
constexpr rlim_t kFilesNeeded = 64;

}  // namespace

std::optional<Refusal> fitOpenFiles(engine::DeviceLanguage language) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= kFilesNeeded) return std::nullopt;
    files.rlim_cur = std::min(files.rlim_max, kFilesNeeded);
    setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur >= kFilesNeeded) return std::nullopt;
    return Refusal{say(language, Words::TooFewFiles, files.rlim_cur, kFilesNeeded)};
}

}  // namespace desktop
