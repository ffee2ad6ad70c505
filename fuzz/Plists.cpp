// Property lists: the sprite sheets and the particle files, with the pictures that they name.

#include "engine/core/Object.h"
#include "engine/io/Plist.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ParticleSystem.h"
#include "fuzz/Fuzzing.h"

namespace {

constexpr int kDeepest = 8;

// Asks for each key as a number, a file and a dictionary, whatever its value is. The root is depth
// 0, so nesting is followed down to depth 8 and no further.
void readEverything(const engine::Plist& list, int depth) {
    if (depth > kDeepest) return;
    for (const std::string& key : list.keys()) {
        list.number(key);
        list.siblingFile(key);
        readEverything(list.dictionary(key), depth + 1);
    }
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzing::plant("fuzzed.plist", fuzzing::textOf(data, size));
    readEverything(engine::Plist::load(path), 0);
    engine::frames::addSheet(path);
    // Sheets are registered by path, and every input uses the same one, so this one must go before
    // the next.
    engine::frames::removeSheet(path);
    engine::ParticleSystem::createFromFile(path);
    engine::drainPool();
    return 0;
}
