/*
 * Holds a table of translated texts per language and looks whole texts up in the current one. The
 * constructor turns the device's language into a code, the code into an index of `kLanguageCodes`,
 * and passes that to `setGlobalType`, which sets the table and the font together. Texts can be
 * inserted for other languages too, but lookups read only the current table.
 */
#include "app/text/GlobalString.h"

#include "app/Prelude.h"
#include "app/Singleton.h"

namespace {

std::string_view codeOf(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::ChineseMainland: return "zh";
        case DeviceLanguage::Korean: return "ko";
        case DeviceLanguage::Japanese: return "ja";
        default: return "en";
    }
}

}  // namespace

Global::Type Global::strToVar(std::string_view code) {
    const auto* found = std::ranges::find(kLanguageCodes, code);
    return found == kLanguageCodes.end() ? 0 : static_cast<Type>(found - kLanguageCodes.begin());
}

GlobalString* GlobalString::get() {
    return Singleton<GlobalString>::get();
}

GlobalString::GlobalString() {
    setGlobalType(Global::strToVar(codeOf(deviceLanguage())));
}

std::string GlobalString::getString(std::string_view text) const {
    const auto found = tables_[type_].find(text);
    return found == tables_[type_].end() ? std::string(text) : found->second;
}

void GlobalString::insertString(Global::Type type, std::string_view key, std::string_view text) {
    tables_[type].emplace(key, text);
}

// `type` indexes `kLanguageCodes` here and `tables_` in lookups without a check, so it must come
// from `strToVar` or lie in the same range.
void GlobalString::setGlobalType(Global::Type type) {
    type_ = type;
    const std::string_view code = Global::kLanguageCodes[type];
    fontName_ = code == "en" ? "Aller_Rg.ttf" : code == "ko" ? "seoulnamsan_BL.ttf" : "applegothic";
}
