/*
 * Holds stateless helpers for dates, logging, UTF-8 and URL text, with one exception: the random
 * generator, which lives on between calls. Dates go through the C calendar functions in local
 * time. Text is handled byte by byte, and `widthOf` lets the measuring and cutting of text agree
 * on what a character is.
 */
#include "app/Utils.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <random>

#include "app/text/LanguageUtil.h"

namespace {

constexpr std::uint8_t kNoDigit = 255;

/// A whole number from 0 to 9999 with nothing around it.
std::optional<int> dateNumber(std::string_view text) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // An empty piece, a space or a trailing letter fails here. Negative numbers need no test,
    // because the caller has split the text at each minus sign.
    if (error != std::errc() || end != last || number > 9999) return std::nullopt;
    return number;
}

// A lead byte carries the width of its whole character and continuation bytes add nothing: the
// three bytes of "你" count 2, 0 and 0.
int widthOf(unsigned char byte) {
    if (byte < 0x80) return 1;
    return byte >= 0xC0 && byte <= 0xF7 ? 2 : 0;
}

}  // namespace

std::int64_t Utils::str2time(std::string_view text) {
    constexpr std::size_t kLongestDate = 31;
    std::tm date{};
    // The order of these pointers is the order of the numbers in the text.
    const std::array fields{&date.tm_year, &date.tm_mon, &date.tm_mday, &date.tm_hour, &date.tm_min};
    const auto pieces = LanguageUtil::split(text, '-');
    if (text.size() > kLongestDate || pieces.size() != fields.size()) return 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto number = dateNumber(pieces[i]);
        if (!number) return 0;
        *fields[i] = *number;
    }
    // `std::tm` counts years from 1900 and months from 0, so 2016 and 2 become 116 and 1.
    date.tm_year -= 1900;
    date.tm_mon -= 1;
    return std::mktime(&date);
}

std::string Utils::time2string(std::int64_t time) {
    const std::tm date = calendarOf(time);
    std::string text(64, '\0');
    // `strftime` returns the length without the closing zero, which trims the unused rest of the
    // buffer.
    text.resize(std::strftime(text.data(), text.size(), "%a %b %e %T %Y\n", &date));
    return text;
}

int Utils::localTime() {
    const std::tm today = calendarOf(wallClock());
    // 1 February 2016 gives 20160000 + 200 + 1 = 20160201.
    return (today.tm_year + 1900) * 10000 + (today.tm_mon + 1) * 100 + today.tm_mday;
}

std::tm Utils::calendarOf(std::int64_t time) {
    const std::time_t seconds = time;
    std::tm date{};
    // A time that the calendar cannot express yields a date with every field zero.
    return localtime_r(&seconds, &date) ? date : std::tm{};
}

void Utils::LogSD(const std::string& path, std::string_view text, bool open) {
    // `open` is a switch: with false nothing is written and no file is created.
    if (open) std::ofstream(path, std::ios::app) << time2string(wallClock()) << ": " << text << '\n';
}

void Utils::LogSD(std::string_view text) {
    LogSD("/storage/sdcard0/configlog.txt", text, true);
}

char16_t Utils::UTF_8ToUnicode(std::span<const char, 3> bytes) {
    // The bytes E4 BD A0 give 0x4000 + 0xF40 + 0x20 = 0x4F60, which is "你".
    return (bytes[0] & 0x0F) << 12 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F);
}

std::string Utils::UnicodeToUTF_8(char16_t code) {
    return {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
}

std::uint8_t Utils::CharToInt(char digit) {
    std::uint8_t value = kNoDigit;
    // On failure `from_chars` leaves `value` untouched, so 255 remains.
    std::from_chars(&digit, &digit + 1, value, 16);
    return value;
}

std::uint8_t Utils::StrToBin(char high, char low) {
    return CharToInt(high) << 4 | CharToInt(low);
}

std::string Utils::UrlUTF8(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (std::isalnum(byte, std::locale::classic())) {
            encoded += byte;
        } else if (std::isspace(byte, std::locale::classic())) {
            encoded += '+';
        } else {
            // The cast keeps the byte positive: 0xE4 becomes "%E4", where a signed char would
            // print as a negative number.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string Utils::UrlGB2312Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text; a "%" too near the end is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(StrToBin(text[i + 1], text[i + 2]));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

int Utils::RandomInt() {
    using namespace std::chrono;
    static std::mt19937 generator(
        static_cast<std::uint32_t>(nanoseconds(system_clock::now().time_since_epoch()).count()));
    // The full 32 bits are kept, so about half the results are negative; a caller that takes a
    // remainder has to allow for that.
    return static_cast<int>(generator());
}

int Utils::UTF8StringLength(std::string_view text) {
    int width = 0;
    for (const char byte : text) width += widthOf(byte);
    return width;
}

std::string Utils::PrefixString(std::string_view text, int width) {
    std::string prefix;
    for (const char byte : text) {
        width -= widthOf(byte);
        // Stopping at a lead byte keeps characters whole: "a你b" cut to width 2 gives "a", and to
        // width 3 gives "a你".
        if (width < 0) break;
        prefix += byte;
    }
    return prefix;
}
