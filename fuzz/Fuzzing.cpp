/*
 * Prepares a fuzzing process and hands its input to the game as text or as files. libFuzzer calls
 * the initializer once, before the first input, and that gives the engine the same folder that
 * `clearWritable` empties.
 */
#include "fuzz/Fuzzing.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace fuzzing {
namespace {

/// Every target runs as its own process, with a folder of its own that it removes at the end.
const fs::path& writableFolder() {
    static const fs::path folder = [] {
        const fs::path made = fs::temp_directory_path() / ("kelvara-fuzz-" + std::to_string(getpid()));
        fs::create_directories(made);
        std::atexit([] { fs::remove_all(writableFolder()); });
        return made;
    }();
    return folder;
}

}  // namespace

std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    // The view borrows the input's bytes, so it must not outlive the run, and no null byte ends
    // it.
    return {reinterpret_cast<const char*>(data), size};
}

std::string plant(std::string_view name, std::string_view bytes) {
    const std::string path = engine::files::writable(name);
    // A name may hold folders, as "flowRes/data/Fuzzed.csv" does, and they must exist before the
    // write.
    fs::create_directories(fs::path(path).parent_path());
    engine::files::replace(path, bytes);
    return path;
}

void clearWritable() {
    // Only the entries go; the folder itself stays, because it is made just once.
    for (const fs::directory_entry& entry : fs::directory_iterator(writableFolder())) fs::remove_all(entry);
}

}  // namespace fuzzing

int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    engine::files::setAssetFolder(fuzzing::kShippedAssets);
    engine::files::setWritablePath(fuzzing::writableFolder().string() + "/");
    return 0;
}
