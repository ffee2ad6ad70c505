#include "desktop/Folders.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/io/Database.h"
#include "engine/io/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// A folder without this file cannot be the game's assets.
constexpr const char* kTelltaleAsset = "Language_English.properties";
constexpr const char* kLockFile = ".lock";
/// The names of the game's stores are shorter, with the slash before them.
constexpr std::size_t kRoomForAStoreName = 32;

std::optional<Refusal> lackOfAssets(const fs::path& folder) {
    if (access((folder / kTelltaleAsset).c_str(), R_OK) == 0) return std::nullopt;
    return Refusal{fmt::format("the game's assets are not in {}", folder.string())};
}

std::optional<Refusal> lackOfHome(const fs::path& folder) {
    if (!folder.empty()) return std::nullopt;
    return Refusal{
        "there is no home folder to keep the saves in, neither in HOME nor for this user; name a folder with "
        "--data-dir"};
}

/// A store that cannot be opened would have the game start anew, and fail at every save.
std::optional<Refusal> lackOfRoomInPath(const fs::path& folder) {
    std::error_code ignored;
    const fs::path given = fs::absolute(folder, ignored);
    const std::size_t length =
        std::max(given.string().size(), fs::weakly_canonical(given, ignored).string().size());
    const std::size_t longest = engine::Database::longestPath() - kRoomForAStoreName;
    if (length <= longest) return std::nullopt;
    return Refusal{
        fmt::format("the path of the data folder is too long for the saves: {} bytes, where {} is the most",
                    length, longest)};
}

/// The lock file stays open, and so locked, until the process ends, however it ends.
std::optional<Refusal> claim(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const bool writable = access(folder.c_str(), W_OK) == 0;
    const int lock =
        writable ? open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR) : -1;
    if (lock < 0) {
        return Refusal{
            fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(errno))};
    }
    if (flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return std::nullopt;
    close(lock);
    return Refusal{fmt::format("another copy is already running on {}", folder.string())};
}

}  // namespace

std::optional<Refusal> openFolders(const Options& options) {
    if (auto refusal = lackOfAssets(options.assetFolder)) return refusal;
    if (auto refusal = lackOfHome(options.dataFolder)) return refusal;
    if (auto refusal = lackOfRoomInPath(options.dataFolder)) return refusal;
    if (auto refusal = claim(options.dataFolder)) return refusal;
    engine::files::setAssetFolder(fs::absolute(options.assetFolder).string());
    engine::files::setWritablePath(fs::absolute(options.dataFolder).string());
    return std::nullopt;
}

}  // namespace desktop
