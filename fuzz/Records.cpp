// Scrambled records: the classic slots, the single save and best score of earlier versions, and the stage
// in play. Each input is tried as the files themselves, and as the record that the files scramble.

#include <array>

#include "app/storage/CryptoFile.h"
#include "classic/saves/ClassicsFile.h"
#include "engine/io/Writer.h"
#include "fuzz/Fuzzing.h"
#include "stage/data/SavedStage.h"

namespace {

constexpr int kStageCount = 100;
constexpr std::array kScrambledFiles{"save.dat", "save_1.dat", "save_2.dat", SavedStage::kFile.data()};

void readAsTheGameDoes() {
    ClassicsFile::getInstance().loadData();
    if (const auto saved = SavedStage::loadGame(kStageCount)) saved->layout();
    // What the writer thread holds in mid write would look leaked.
    engine::finishWrites();
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzzing::textOf(data, size);
    // What the last input left, its damaged files kept aside among it, is no part of this one.
    fuzzing::clearWritable();
    for (const char* name : kScrambledFiles) fuzzing::plant(name, bytes);
    fuzzing::plant("hiscore.txt", bytes);
    readAsTheGameDoes();
    for (const char* name : kScrambledFiles)
        CryptoFile(engine::files::writable(name)).write(std::as_bytes(std::span(bytes)));
    readAsTheGameDoes();
    return 0;
}
