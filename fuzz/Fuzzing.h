#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// What every fuzz target shares: the game's assets, a writable folder of its own, and the input as text.
namespace fuzzing {

inline constexpr const char* kShippedAssets = KELVARA_ASSET_FOLDER;

std::string_view textOf(const std::uint8_t* data, std::size_t size);

/// Writes the input as a file of the writable folder, as the game would find it there, and answers its path.
std::string plant(std::string_view name, std::string_view bytes);

/// Empties the writable folder, so that no input leaves anything for the next.
void clearWritable();

}  // namespace fuzzing

/// Points the game at the source tree's assets and at a new empty writable folder, and keeps its log quiet.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
/// What each target defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
