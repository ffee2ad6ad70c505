/*
 * Builds a query string onto an address; keys are added as they are, so they must need no
 * encoding.
 */
#include "app/net/Url.h"

#include "app/Utils.h"

std::string withQuery(std::string address,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> query) {
    char separator = '?';
    for (const auto& [key, value] : query) {
        address += fmt::format("{}{}={}", std::exchange(separator, '&'), key, Utils::UrlUTF8(value));
    }
    return address;
}
