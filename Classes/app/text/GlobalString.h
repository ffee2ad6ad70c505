#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace Global {

/// The number of a language's table in `GlobalString`.
using Type = int;

inline constexpr auto kLanguageCodes = std::to_array<std::string_view>(
    {"en", "ko", "ja", "zh", "zh-Hans", "zh-Hant", "fr", "es", "pt", "it", "de", "nl",
     "vn", "vi", "ru", "sv", "da",      "fi",      "no", "nb", "el", "id", "ms", "th",
     "hu", "pl", "cs", "sk", "uk",      "hr",      "ca", "ro", "he", "ar", "tr"});

/// An unknown code counts as "en".
Type strToVar(std::string_view code);

}  // namespace Global

/// Translations of whole texts, which `DataReader` can fill. A text it does not know passes through.
class GlobalString {
public:
    static GlobalString* get();

    GlobalString();

    std::string getString(std::string_view text) const;
    /// A key keeps its first text.
    void insertString(Global::Type type, std::string_view key, std::string_view text);
    void setGlobalType(Global::Type type);
    const std::string& fontName() const { return fontName_; }

private:
    std::array<std::map<std::string, std::string, std::less<>>, Global::kLanguageCodes.size()> tables_;
    Global::Type type_ = 0;
    std::string fontName_;
};
