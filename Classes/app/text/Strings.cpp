/*
 * Splits texts and reads numbers from them, copying a view before parsing because the C functions
 * need a terminating null.
 */
#include "app/text/Strings.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

std::string stringRemoveExtension(std::string_view name) {
    return std::string(name.substr(0, name.rfind('.')));
}

std::vector<std::string> stringSplit(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    stringSplit(text, separator, pieces);
    return pieces;
}

// Adds to `pieces` without clearing it.
void stringSplit(std::string_view text, char separator, std::vector<std::string>& pieces) {
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        pieces.emplace_back(piece);
        // The last piece may have no separator after it, so the step is capped at what remains.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
}

int getIntValue(std::string_view text) {
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    // Clamped before narrowing: "3000000000" gives 2147483647 instead of wrapping round.
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

float getFloatValue(std::string_view text) {
    return std::strtof(std::string(text).c_str(), nullptr);
}
