// Language texts: the interface's and link stars' "key=text;" files, and the printf patterns in them.

#include "app/text/Format.h"
#include "app/text/LanguageUtil.h"
#include "fuzz/Fuzzing.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& [key, text] : parseTextTable(fuzzing::textOf(data, size))) {
        // The game fills its patterns with a number, a text, or both.
        formatText(text.c_str(), 7);
        formatText(text.c_str(), key);
        formatText(text.c_str(), 7, key);
    }
    return 0;
}
