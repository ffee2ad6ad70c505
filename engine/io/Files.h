#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Whole files in and out. A relative path names an asset; an absolute one is taken as it is.
/// The host sets the two folders before anything else runs; the rest is safe on any thread.
namespace engine::files {

void setAssetFolder(std::string_view folder);
void setWritablePath(std::string_view folder);

/// The folder of the saves: absolute, and ending in "/".
const std::string& writablePath();

/// The path of a file in the folder of the saves.
std::string writable(std::string_view name);

std::string fullPath(std::string_view path);
bool exists(std::string_view path);

/// Far above any file that the game ships or writes, and any reply that it keeps.
inline constexpr std::size_t kLargestFile = 8 << 20;

/// What reading a whole file came to.
enum class Reading {
    Done,
    /// Nothing lies at the path: a save that was never made.
    Absent,
    /// Longer than the reader allows, which no file of the game is: taken as damaged, and kept aside before
    /// anything replaces it.
    TooLong,
    /// Something lies there that cannot be read: a folder, a broken link, a file that refuses to open or
    /// fails in the middle.
    Unreadable,
};

struct Contents {
    Reading reading = Reading::Absent;
    /// Empty unless the reading was done.
    std::string bytes;
};

/// The file whole, or why not; the length is looked at before reading. A file that cannot be read is
/// logged and held: `replace` refuses it for the rest of the run, so that a save which may still be
/// whole is never written over, and the next run tries it again. One in the folder of the saves is also
/// reported as a failed save, so that the player hears of it.
Contents load(std::string_view path, std::size_t most = kLargestFile);

/// The bytes of a file that `load` could read, else nothing.
std::optional<std::string> read(std::string_view path, std::size_t most = kLargestFile);

/// No file, folder or link of any kind lies at the path.
bool isAbsent(std::string_view path);

/// The file could not be read in this run, and is kept as it is.
bool isHeld(std::string_view path);

/// A reader found the file there but could make no save of it. Before anything replaces it in this run, it
/// is kept aside byte for byte as `NAME.corrupt`, or the first free `NAME.corruptN` from 2 on, and the player
/// is told; what the reader goes on with is its own affair. Only files in the folder of the saves are kept.
void keepBeforeReplacing(std::string_view path);

/// Replaces a file all at once, or logs why not and leaves the old one as it was. A held file is never
/// replaced, nor one to be kept that cannot be kept aside.
bool replace(std::string_view path, std::string_view contents);

/// A rename lasts through a power cut only once the folder of the renamed file has been synced.
void syncFolderOf(const std::string& path);

/// The ending of a file's draft, written beside it before it takes the file's place.
inline constexpr std::string_view kDraftEnding = ".new";

/// The ending of a damaged file's copy, kept beside it; a number follows from the second on.
inline constexpr std::string_view kAsideEnding = ".corrupt";

}  // namespace engine::files
