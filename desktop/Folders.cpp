#include "desktop/Folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// A folder without this file cannot be the game's assets.
constexpr const char* kTelltaleAsset = "Language_English.properties";
constexpr const char* kLockFile = ".lock";

bool holdsAssets(const fs::path& folder) {
    if (access((folder / kTelltaleAsset).c_str(), R_OK) == 0) return true;
    engine::logError("kelvara: the game's assets are not in {}", folder.string());
    return false;
}

/// The lock file stays open, and so locked, until the process ends, however it ends.
bool claim(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const bool writable = access(folder.c_str(), W_OK) == 0;
    const int lock =
        writable ? open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR) : -1;
    if (lock < 0) {
        engine::logError("kelvara: cannot write to the data folder {}: {}", folder.string(),
                         std::strerror(errno));
        return false;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
    engine::logError("kelvara: another copy is already running on {}", folder.string());
    close(lock);
    return false;
}

}  // namespace

bool openFolders(const Options& options) {
    if (!holdsAssets(options.assetFolder) || !claim(options.dataFolder)) return false;
    engine::files::setAssetFolder(fs::absolute(options.assetFolder).string());
    engine::files::setWritablePath(fs::absolute(options.dataFolder).string());
    return true;
}

}  // namespace desktop
