#pragma once

#include <ctime>

#include "app/Prelude.h"

/// Draws a sprite, or a batch of them, in grey, and in its colours again.
class ColorUtils {
public:
    static void addGray(Node* node) { node->setShader(shaderForKey("ShaderPositionTextureGray")); }
    static void removeGray(Node* node) { node->setShader(shaderForKey("ShaderPositionTextureColor")); }
};

/// Dates, grey drawing, and the conversions of text.
class Utils : public ColorUtils {
public:
    /// The local time of a server's date, "2016-2-1-0-0" (year to minute); 0 for any other text.
    static std::int64_t str2time(std::string_view text);
    /// "Mon Feb  1 00:00:00 2016" and a line feed.
    static std::string time2string(std::int64_t time);
    /// Today as the number yyyymmdd.
    static int localTime();
    /// The local date and time of day. Safe on any thread.
    static std::tm calendarOf(std::int64_t time);

    /// Appends the time and a text to a log file, which is open only for the call.
    static void LogSD(const std::string& path, std::string_view text, bool open);
    static void LogSD(std::string_view text);

    /// These two know only the three-byte form.
    static char16_t UTF_8ToUnicode(std::span<const char, 3> bytes);
    static std::string UnicodeToUTF_8(char16_t code);

    /// The value of a hexadecimal digit, or 255.
    static std::uint8_t CharToInt(char digit);
    static std::uint8_t StrToBin(char high, char low);

    static std::string UrlUTF8(std::string_view text);
    static std::string UrlGB2312(std::string_view text) { return UrlUTF8(text); }
    static std::string UrlGB2312Decode(std::string_view text);

    /// From a generator of its own, which leaves the game's `lrand48` alone.
    static int RandomInt();

    /// The width of a text, in which every character beyond ASCII counts 2.
    static int UTF8StringLength(std::string_view text);
    /// The longest run of whole characters from the start that is no wider than `width`.
    static std::string PrefixString(std::string_view text, int width);
};
