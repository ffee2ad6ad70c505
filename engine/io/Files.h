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

/// Nothing for a file that is missing or longer than `most` bytes; the length is looked at before reading.
std::optional<std::string> read(std::string_view path, std::size_t most = kLargestFile);

/// Replaces a file all at once, or logs why not and leaves the old one as it was.
bool replace(std::string_view path, std::string_view contents);

/// A rename lasts through a power cut only once the folder of the renamed file has been synced.
void syncFolderOf(const std::string& path);

/// The ending of a file's draft, written beside it before it takes the file's place.
inline constexpr std::string_view kDraftEnding = ".new";

}  // namespace engine::files
