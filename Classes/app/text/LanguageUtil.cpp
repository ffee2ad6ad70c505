/*
 * Loads the interface's texts for the device's language and serves them by key. `getInstance`
 * calls `create`, which sets `_currLanguageType`, and then `loadData`, which takes the file and
 * fonts from the matching row of `kLanguages`. The free functions at the end go through
 * `getInstance`, so the first lookup triggers the load.
 */
#include "app/text/LanguageUtil.h"

#include "app/Prelude.h"
#include "app/text/Strings.h"

namespace {

struct Language {
    LanguageType type;
    std::string_view file;
    const char* font;
    std::string_view pictureSuffix;
};

constexpr auto kLanguages = std::to_array<Language>({
    {kLanguageEnglish, "Language_English.properties", "fzjzjt.ttf", "_en.png"},
    {kLanguageSimplifiedChinese, "Language_CHINA_SIMPLIFIED.properties", "fzjzjt.ttf", "_ch.png"},
    {kLanguageTraditionalChinese, "Language_CHINA_TRADITIONAL.properties", "fzjzft.ttf", "_ch_tra.png"},
    {kLanguageSpanish, "Language_Spanish.properties", "", "_sp.png"},
    {kLanguageRussian, "Language_Russian.properties", "", "_ru.png"},
    {kLanguageArabic, "Language_Arabic.properties", "fzjzjt.ttf", "_ar.png"},
    {kLanguageThai, "Language_Thai.properties", "fzjzjt.ttf", "_th.png"},
});

const Language& currentLanguage() {
    // A type without a row gets the first one, so English has to stay at the front.
    const auto* found = std::ranges::find(kLanguages, LanguageUtil::_currLanguageType, &Language::type);
    return found != kLanguages.end() ? *found : kLanguages.front();
}

LanguageType interfaceLanguage(DeviceLanguage device) {
    switch (device) {
        case DeviceLanguage::ChineseMainland: return kLanguageSimplifiedChinese;
        case DeviceLanguage::ChineseElsewhere: return kLanguageTraditionalChinese;
        default: return kLanguageEnglish;
    }
}

}  // namespace

TextTable parseTextTable(std::string_view contents) {
    TextTable texts;
    for (const std::string& entry : LanguageUtil::split(contents, ';')) {
        const auto parts = LanguageUtil::split(entry, '=');
        // "key=" passes with an empty text, while "a=b=c" has three parts and the empty piece
        // after a final ";" has one. A repeated key takes its last text.
        if (parts.size() != 2) continue;
        // Nothing is trimmed but the line feed that lets an entry start on a line of its own.
        texts[parts[0].substr(parts[0].starts_with('\n') ? 1 : 0)] = parts[1];
    }
    return texts;
}

LanguageUtil* LanguageUtil::getInstance() {
    static LanguageUtil* instance = nullptr;
    if (instance) return instance;
    // The table is released only after a successful load and is then kept for good; a failed one
    // is destroyed here.
    if (auto table = create(); table->loadData()) instance = table.release();
    return instance;
}

std::unique_ptr<LanguageUtil> LanguageUtil::create() {
    _currLanguageType = interfaceLanguage(deviceLanguage());
    return std::make_unique<LanguageUtil>();
}

bool LanguageUtil::loadData() {
    const Language& language = currentLanguage();
    FONT_NAME = language.font;
    // Compares enum numbers, so it covers English and both kinds of Chinese; for the others
    // `UN_FONT_NAME` stays as it was.
    if (language.type <= kLanguageTraditionalChinese) UN_FONT_NAME = "Helvetica";

    const auto contents = files::read(language.file);
    if (!contents) return false;
    // Replaces the whole table, so pointers from an earlier `getStrByKey` on it do not outlive a
    // second load.
    texts_ = parseTextTable(*contents);
    return true;
}

const char* LanguageUtil::getStrByKey(std::string_view key) const {
    if (const auto found = texts_.find(key); found != texts_.end()) return found->second.c_str();
    reportMissing(fmt::format("text {}", key));
    return nullptr;
}

std::string_view LanguageUtil::pictureSuffix() {
    // Called for its side effect: it sets the language before the row is looked up, even if the
    // file cannot be read.
    getInstance();
    return currentLanguage().pictureSuffix;
}

std::vector<std::string> LanguageUtil::split(std::string_view text, char separator) {
    // The added separator keeps an empty last piece, which `stringSplit` alone would drop: "a;"
    // becomes "a;;" and gives "a" and "". An empty text gives one empty piece.
    return stringSplit(std::string(text) + separator, separator);
}

std::string LanguageUtil::substr(std::string_view text, int start, int length) {
    const int size = static_cast<int>(text.size());
    // For "hello", start -3 and length 2 begin at 5 - 3 = 2 and give "ll". The clamp matters
    // because `substr` throws on a start past the end.
    return std::string(
        text.substr(std::clamp(start < 0 ? size + start : start, 0, size), std::max(length, 0)));
}

const char* stringWithConversion(std::string_view key) {
    if (const LanguageUtil* table = LanguageUtil::getInstance()) return table->getStrByKey(key);
    reportMissing(currentLanguage().file);
    return nullptr;
}

std::string localized(std::string_view key) {
    const char* text = stringWithConversion(key);
    return text ? text : "";
}
