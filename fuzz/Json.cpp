// JSON files: the configuration, the catalogues of missions, titles and challenges, and what the game keeps
// of its own in JSON.

#include "app/storage/Json.h"
#include "app/ads/AdvManager.h"
#include "fuzz/Fuzzing.h"
#include "rewards/titles/TitleChain.h"
#include "starunion/model/JsonFile.h"

namespace {

constexpr int kDeepest = 8;

/// Reads every member in each of the ways the game's readers ask for one.
void readEverything(const Json::Value& value, int depth) {
    if (depth > kDeepest) return;
    jsonInt(value);
    jsonInt64(value);
    jsonText(value);
    if (!value.isObject() && !value.isArray()) return;
    for (const Json::Value& member : value) readEverything(member, depth + 1);
    if (!value.isObject()) return;
    for (const std::string& key : value.getMemberNames()) {
        jsonBool(value, key);
        readEverything(jsonArray(value, key), depth + 1);
    }
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzing::textOf(data, size);
    const Json::Value file = parseJson(text);
    readEverything(file, 0);
    parseTitleChain(file, false);
    parseTitleChain(file, true);

    // What the last input left, its damaged files kept aside among it, is no part of this one.
    fuzzing::clearWritable();
    fuzzing::plant("advManager.json", text);
    AdvManager::getInstance()->loadData();
    fuzzing::plant("starUnion.json", text);
    JsonFile::readAndParseFile("starUnion.json");
    JsonFile::readNewGuideFile("starUnion.json");
    return 0;
}
