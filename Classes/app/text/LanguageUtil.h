#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/text/Format.h"

/// The numbers are the platform's. Only the first three have texts; every other language plays in English.
enum LanguageType {
    kLanguageEnglish = 0,
    kLanguageSimplifiedChinese = 1,
    kLanguageTraditionalChinese = 2,
    kLanguageSpanish = 6,
    kLanguageRussian = 7,
    kLanguageArabic = 12,
    kLanguageThai = 13,
};

/// The interface's fonts; empty until the language table is loaded.
inline const char* FONT_NAME = "";
inline const char* UN_FONT_NAME = "";

using TextTable = std::map<std::string, std::string, std::less<>>;

/// Reads "key=text;" entries. One without exactly one "=" is skipped.
TextTable parseTextTable(std::string_view contents);

/// The texts of the interface language, read once.
class LanguageUtil {
public:
    static inline LanguageType _currLanguageType = kLanguageEnglish;

    /// Null while the language file cannot be read; the next call tries again.
    static LanguageUtil* getInstance();
    /// An empty table for the device's language.
    static std::unique_ptr<LanguageUtil> create();

    bool loadData();
    /// Null, and reported as missing, when there is no such key. The text lives as long as the table.
    const char* getStrByKey(std::string_view key) const;

    /// What ends the name of a picture's variant in the interface language: "_en.png".
    static std::string_view pictureSuffix();

    /// The pieces between separators; the last one counts even when it is empty.
    static std::vector<std::string> split(std::string_view text, char separator);
    /// A negative `start` counts from the end.
    static std::string substr(std::string_view text, int start, int length);

private:
    TextTable texts_;
};

/// The text of a key, or null. Prefer `localized` wherever null is not tested for.
const char* stringWithConversion(std::string_view key);

/// The text of a key, or the empty text.
std::string localized(std::string_view key);

/// The text of a key with its printf placeholders filled: `localized("stage", 3)`.
template <class... Values>
std::string localized(std::string_view key, const Values&... values) {
    return formatText(stringWithConversion(key), values...);
}
