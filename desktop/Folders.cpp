#include "desktop/Folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "desktop/Words.h"
#include "engine/io/Database.h"
#include "engine/io/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using engine::DeviceLanguage;

/// A folder without this file cannot be the game's assets.
constexpr const char* kTelltaleAsset = "Language_English.properties";
constexpr const char* kLockFile = ".lock";
/// The names of the game's stores are shorter, with the slash before them.
constexpr std::size_t kRoomForAStoreName = 32;

std::optional<Refusal> lackOfAssets(DeviceLanguage language, const fs::path& folder) {
    if (access((folder / kTelltaleAsset).c_str(), R_OK) == 0) return std::nullopt;
    return Refusal{say(language, Words::NoAssets, folder.string())};
}

std::optional<Refusal> lackOfHome(DeviceLanguage language, const fs::path& folder) {
    if (!folder.empty()) return std::nullopt;
    return Refusal{say(language, Words::NoHome)};
}

/// A store that cannot be opened would have the game start anew, and fail at every save.
std::optional<Refusal> lackOfRoomInPath(DeviceLanguage language, const fs::path& folder) {
    std::error_code ignored;
    const fs::path given = fs::absolute(folder, ignored);
    const std::size_t length =
        std::max(given.string().size(), fs::weakly_canonical(given, ignored).string().size());
    const std::size_t longest = engine::Database::longestPath() - kRoomForAStoreName;
    if (length <= longest) return std::nullopt;
    return Refusal{say(language, Words::PathTooLong, length, longest)};
}

/// 0 if the folder can be written in. One that could not be made is told by why it could not, not as absent.
int writingError(const fs::path& folder, std::error_code making) {
    std::error_code ignored;
    if (fs::exists(folder, ignored) && !fs::is_directory(folder, ignored)) return ENOTDIR;
    if (access(folder.c_str(), W_OK) == 0) return 0;
    return errno == ENOENT && making ? making.value() : errno;
}

std::optional<Refusal> lackOfWriting(DeviceLanguage language, const fs::path& folder) {
    std::error_code making;
    fs::create_directories(folder, making);
    const int error = writingError(folder, making);
    if (error == 0) return std::nullopt;
    return Refusal{say(language, Words::CannotWriteData, folder.string(), cause(language, error))};
}

/// The lock file stays open, and so locked, until the process ends, however it ends.
std::optional<Refusal> claim(DeviceLanguage language, const fs::path& folder) {
    const fs::path lockFile = folder / kLockFile;
    const int lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock < 0)
        return Refusal{say(language, Words::CannotOpenLock, lockFile.string(), cause(language, errno))};
    if (flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return std::nullopt;
    close(lock);
    return Refusal{say(language, Words::AnotherCopy, folder.string())};
}

}  // namespace

std::optional<Refusal> openFolders(const Options& options) {
    const DeviceLanguage language = options.language;
    if (auto refusal = lackOfAssets(language, options.assetFolder)) return refusal;
    if (auto refusal = lackOfHome(language, options.dataFolder)) return refusal;
    if (auto refusal = lackOfRoomInPath(language, options.dataFolder)) return refusal;
    if (auto refusal = lackOfWriting(language, options.dataFolder)) return refusal;
    if (auto refusal = claim(language, options.dataFolder)) return refusal;
    engine::files::setAssetFolder(fs::absolute(options.assetFolder).string());
    engine::files::setWritablePath(fs::absolute(options.dataFolder).string());
    return std::nullopt;
}

}  // namespace desktop
