#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class DeviceLanguage {
    English,  ///< Also every language that is not listed.
    ChineseMainland,
    ChineseElsewhere,
    French,
    Italian,
    German,
    Spanish,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Thai,
    Persian,
    Indonesian,
};

/// The language of a locale name such as "fr", "zh-TW" or "zh_CN.UTF-8".
DeviceLanguage languageOfLocale(std::string_view locale);

/// A static method of the host, named as Java names it.
struct HostMethod {
    const char* className;  ///< "com/example/Bridge"
    const char* name;
    const char* signature;  ///< "(I)V". A method answers a string or nothing.
};

using HostArgument = std::variant<bool, int, std::string>;

/// The one way from the game to whatever it runs inside.
class Platform {
public:
    virtual ~Platform() = default;

    /// Answers the method's text (empty if it has none), or nothing if the host lacks the method.
    virtual std::optional<std::string> callStatic(const HostMethod& method,
                                                  std::span<const HostArgument> arguments) = 0;

    virtual DeviceLanguage language() = 0;
};

/// Installs the host, which stays its caller's. Without one no method is found and the language is English.
void setPlatform(Platform* platform);

/// `callHost(kSubmitScore, {score})`; answers as `Platform::callStatic` does.
std::optional<std::string> callHost(const HostMethod& method,
                                    std::initializer_list<HostArgument> arguments = {});

DeviceLanguage deviceLanguage();

}  // namespace engine
