#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/FailedWrites.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string assetFolder;
std::string writableFolder;

std::string asFolder(std::string_view folder) {
    std::error_code ignored;
    return (fs::absolute(folder, ignored) / "").string();
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool writeAndSync(const std::string& path, std::string_view contents) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool written = writeAll(file, contents) && ::fsync(file) == 0;
    return ::close(file) == 0 && written;
}

}  // namespace

void syncFolderOf(const std::string& path) {
    const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

void setAssetFolder(std::string_view folder) {
    assetFolder = asFolder(folder);
}

void setWritablePath(std::string_view folder) {
    writableFolder = asFolder(folder);
}

const std::string& writablePath() {
    return writableFolder;
}

std::string writable(std::string_view name) {
    return writableFolder + std::string(name);
}

std::string fullPath(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : assetFolder + std::string(path);
}

bool exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(fullPath(path), ignored);
}

std::optional<std::string> read(std::string_view path, std::size_t most) {
    if (!exists(path)) return std::nullopt;
    std::ifstream file(fullPath(path), std::ios::binary | std::ios::ate);
    const std::streamsize size = file.tellg();
    if (size < 0) return std::nullopt;
    if (static_cast<std::size_t>(size) > most) {
        logError("{} is too long to be read: {} bytes", fullPath(path), size);
        return std::nullopt;
    }
    std::string contents(size, '\0');
    if (!file.seekg(0).read(contents.data(), size)) return std::nullopt;
    return contents;
}

bool replace(std::string_view path, std::string_view contents) {
    static std::mutex oneDraftAtATime;
    const std::scoped_lock lock(oneDraftAtATime);
    const std::string target = fullPath(path);
    const std::string draft = target + std::string(kDraftEnding);
    if (!writeAndSync(draft, contents) || ::rename(draft.c_str(), target.c_str()) != 0) {
        logError("cannot write {}: {}", target, std::generic_category().message(errno));
        ::unlink(draft.c_str());
        reportFailedWrite();
        return false;
    }
    syncFolderOf(target);
    return true;
}

}  // namespace engine::files
