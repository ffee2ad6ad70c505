#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

/// The address followed by "?key=value&...", with every value percent-encoded.
std::string withQuery(std::string address,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> query);
