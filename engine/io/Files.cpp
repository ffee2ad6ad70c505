#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/FailedWrites.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string assetFolder;
std::string writableFolder;

std::mutex heldFilesMutex;
/// Full paths of the files that could not be read in this run.
std::set<std::string, std::less<>> heldFiles;
/// Full paths of the files that were read but made no save, and are still to be kept aside.
std::set<std::string, std::less<>> garbledFiles;

/// Far more copies of one file than damage leaves in a lifetime of play.
constexpr int kMostAsides = 1000;

std::string lastError() {
    return std::generic_category().message(errno);
}

bool isInSaveFolder(std::string_view path) {
    return !writableFolder.empty() && path.starts_with(writableFolder);
}

/// Logs the file once, and reports it as a save that cannot be read, and so will not be written.
Contents hold(const std::string& path, std::string_view why) {
    {
        const std::scoped_lock lock(heldFilesMutex);
        if (!heldFiles.insert(path).second) return {Reading::Unreadable};
    }
    logError("cannot read {}: {}; it is kept as it is, and not written in this run", path, why);
    if (isInSaveFolder(path)) reportUnreadableSave();
    return {Reading::Unreadable};
}

/// Why what lies at a path that is not absent is no file to read or replace, if it is none.
std::optional<std::string> obstacleAt(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        return S_ISREG(status.st_mode) ? std::nullopt : std::optional<std::string>("it is not a file");
    }
    return errno == ENOENT ? "it is a link to nothing" : lastError();
}

/// To the end, which comes early if the file was cut in the meantime.
bool readAll(int file, std::size_t size, std::string& bytes) {
    bytes.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file, bytes.data() + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return true;
}

Contents loadOpened(int file, const std::string& path, std::size_t most) {
    struct stat status {};
    if (::fstat(file, &status) != 0) return hold(path, lastError());
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > most) {
        logError("{} is too long to be read: {} bytes", path, size);
        keepBeforeReplacing(path);
        return {Reading::TooLong};
    }
    Contents contents{Reading::Done};
    if (!readAll(file, size, contents.bytes)) return hold(path, lastError());
    return contents;
}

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

/// `how` adds to opening for writing: truncating what is there, or refusing it.
bool writeAndSync(const std::string& path, std::string_view contents, int how = O_TRUNC) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | how, 0644);
    if (file < 0) return false;
    const bool written = writeAll(file, contents) && ::fsync(file) == 0;
    return ::close(file) == 0 && written;
}

bool isGarbled(const std::string& path) {
    const std::scoped_lock lock(heldFilesMutex);
    return garbledFiles.contains(path);
}

void forgetGarbled(const std::string& path) {
    const std::scoped_lock lock(heldFilesMutex);
    garbledFiles.erase(path);
}

std::string asideName(const std::string& path, int number) {
    const std::string aside = path + std::string(kAsideEnding);
    return number == 1 ? aside : fmt::format("{}{}", aside, number);
}

/// A copy of the file under a name that nothing has, for a folder that takes no second link; errno says
/// why not.
bool copyUnder(const std::string& path, const std::string& aside) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return false;
    struct stat status {};
    std::string bytes;
    const bool read =
        ::fstat(file, &status) == 0 && readAll(file, static_cast<std::size_t>(status.st_size), bytes);
    ::close(file);
    return read && writeAndSync(aside, bytes, O_EXCL);
}

/// The file, still in its place, also under the first free name aside, so that at every instant its own name
/// holds it whole until its replacement does.
std::optional<std::string> keptAside(const std::string& path) {
    for (int number = 1; number <= kMostAsides; ++number) {
        const std::string aside = asideName(path, number);
        if (::link(path.c_str(), aside.c_str()) == 0) return aside;
        if (errno != EEXIST && copyUnder(path, aside)) return aside;
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

/// Before a file that made no save is written over; false if it could not be kept.
bool keepIfGarbled(const std::string& path) {
    if (!isGarbled(path)) return true;
    if (isAbsent(path)) {
        forgetGarbled(path);
        return true;
    }
    const auto aside = keptAside(path);
    if (!aside) {
        logError("cannot keep {} aside: {}", path, lastError());
        return false;
    }
    forgetGarbled(path);
    logError("{} could not be read whole; it is kept as {}", path, *aside);
    reportLostSave();
    return true;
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

Contents load(std::string_view path, std::size_t most) {
    const std::string full = fullPath(path);
    if (isHeld(full)) return {Reading::Unreadable};
    if (isAbsent(full)) return {};
    if (const auto why = obstacleAt(full)) return hold(full, *why);
    // Not to wait on a pipe that took the file's place since it was looked at.
    const int file = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return hold(full, lastError());
    Contents contents = loadOpened(file, full, most);
    ::close(file);
    return contents;
}

std::optional<std::string> read(std::string_view path, std::size_t most) {
    Contents contents = load(path, most);
    if (contents.reading != Reading::Done) return std::nullopt;
    return std::move(contents.bytes);
}

bool isAbsent(std::string_view path) {
    struct stat status {};
    return ::lstat(fullPath(path).c_str(), &status) != 0 && errno == ENOENT;
}

bool isHeld(std::string_view path) {
    const std::string full = fullPath(path);
    const std::scoped_lock lock(heldFilesMutex);
    return heldFiles.contains(full);
}

void keepBeforeReplacing(std::string_view path) {
    const std::string full = fullPath(path);
    // A file that could not be read at all is held as it is, and needs no copy.
    if (!isInSaveFolder(full) || isAbsent(full) || isHeld(full)) return;
    const std::scoped_lock lock(heldFilesMutex);
    if (garbledFiles.insert(full).second) logError("{} holds no save that can be read", full);
}

bool replace(std::string_view path, std::string_view contents) {
    static std::mutex oneDraftAtATime;
    const std::scoped_lock lock(oneDraftAtATime);
    const std::string target = fullPath(path);
    // Also a file that no one read: a draft renamed over a broken link would cut it.
    const auto obstacle = isAbsent(target) ? std::nullopt : obstacleAt(target);
    if (obstacle) hold(target, *obstacle);
    if (isHeld(target)) {
        logError("cannot write {}: it could not be read, and is kept as it was", target);
        reportUnreadableSave();
        return false;
    }
    const std::string draft = target + std::string(kDraftEnding);
    if (!writeAndSync(draft, contents) || !keepIfGarbled(target) ||
        ::rename(draft.c_str(), target.c_str()) != 0) {
        logError("cannot write {}: {}", target, std::generic_category().message(errno));
        ::unlink(draft.c_str());
        reportFailedWrite();
        return false;
    }
    syncFolderOf(target);
    return true;
}

}  // namespace engine::files
