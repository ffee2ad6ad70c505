#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Everything before the last ".".
std::string stringRemoveExtension(std::string_view name);

/// The pieces between separators, read as lines are: a separator at the very end adds no empty piece.
std::vector<std::string> stringSplit(std::string_view text, char separator);
void stringSplit(std::string_view text, char separator, std::vector<std::string>& pieces);

/// The number a text begins with, or 0. A whole number beyond the type's range stops at its end.
int getIntValue(std::string_view text);
float getFloatValue(std::string_view text);

/// The pieces of a text, split as `stringSplit` does.
struct StringVector {
    StringVector() = default;
    StringVector(std::string_view text, char separator) { seperatedVectorByCharacter(text, separator); }

    void seperatedVectorByCharacter(std::string_view text, char separator) {
        stringSplit(text, separator, pieces);
    }

    std::vector<std::string> pieces;
};
