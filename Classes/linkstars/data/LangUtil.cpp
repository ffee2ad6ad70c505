/*
 * Looks up texts in a table that is read on first use from the file of the current language. Once
 * the table has entries it is kept, so a later change of language does not reload it.
 */
#include "linkstars/data/LangUtil.h"

#include "app/Prelude.h"
#include "app/Singleton.h"

namespace {

std::string_view textFile() {
    switch (LanguageUtil::_currLanguageType) {
        case kLanguageSimplifiedChinese: return "flowRes/Language_CHINA.txt";
        case kLanguageTraditionalChinese: return "flowRes/Language_CHINA_tra.txt";
        default: return "flowRes/Language_English.txt";
    }
}

}  // namespace

LangUtil* LangUtil::getInstance() {
    return Singleton<LangUtil>::get();
}

std::string LangUtil::getStrByKey(std::string_view key) {
    // An empty table doubles as the mark for "not loaded yet", so no separate flag is kept.
    if (texts_.empty()) texts_ = parseTextTable(files::read(textFile()).value_or(""));
    if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
    reportMissing(fmt::format("text {}", key));
    return {};
}
