#pragma once

#include <string>
#include <string_view>

#include "app/text/LanguageUtil.h"

/// The texts of link stars, which has a table of its own.
class LangUtil {
public:
    static LangUtil* getInstance();

    /// Empty for an unknown key, and while the file cannot be read; the next call then tries again.
    std::string getStrByKey(std::string_view key);

private:
    TextTable texts_;
};

/// A text of link stars, with its printf placeholders filled.
template <class... Values>
std::string linkText(std::string_view key, const Values&... values) {
    return formatText(LangUtil::getInstance()->getStrByKey(key).c_str(), values...);
}
