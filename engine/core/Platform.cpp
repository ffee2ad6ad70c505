/*
 * Relays calls and the language query to an installed host, with fallbacks when there is none, and
 * turns locale names into languages.
 */
#include "engine/core/Platform.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// Not owned: it must stay alive until it is replaced or set to null.
Platform* host = nullptr;

constexpr auto kLanguageCodes = std::to_array<std::pair<std::string_view, DeviceLanguage>>({
    {"fr", DeviceLanguage::French},
    {"it", DeviceLanguage::Italian},
    {"de", DeviceLanguage::German},
    {"es", DeviceLanguage::Spanish},
    {"ru", DeviceLanguage::Russian},
    {"ko", DeviceLanguage::Korean},
    {"ja", DeviceLanguage::Japanese},
    {"hu", DeviceLanguage::Hungarian},
    {"pt", DeviceLanguage::Portuguese},
    {"ar", DeviceLanguage::Arabic},
    {"th", DeviceLanguage::Thai},
    {"fa", DeviceLanguage::Persian},
    {"id", DeviceLanguage::Indonesian},
    {"in", DeviceLanguage::Indonesian},  // Java's name for it.
});

}  // namespace

DeviceLanguage languageOfLocale(std::string_view locale) {
    // Keeps what precedes the first separator: "zh_CN.UTF-8" gives "zh", and "fr" stays whole.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "zh") {
        // Chinese is decided by region, so the whole name is searched: "zh_CN" is mainland, while
        // "zh-TW" and a bare "zh" are not.
        const bool mainland = locale.find("CN") != std::string_view::npos;
        return mainland ? DeviceLanguage::ChineseMainland : DeviceLanguage::ChineseElsewhere;
    }
    // The comparison is case-sensitive, so "FR" falls through to English.
    const auto* found = std::ranges::find_if(kLanguageCodes, [&](auto& row) { return row.first == code; });
    return found == kLanguageCodes.end() ? DeviceLanguage::English : found->second;
}

void setPlatform(Platform* platform) {
    host = platform;
}

std::optional<std::string> callHost(const HostMethod& method, std::initializer_list<HostArgument> arguments) {
    // Callers cannot tell an absent host from one that lacks the method.
    return host ? host->callStatic(method, arguments) : std::nullopt;
}

DeviceLanguage deviceLanguage() {
    return host ? host->language() : DeviceLanguage::English;
}

}  // namespace engine
