/*
 * A table of texts and the lines expected of `desktop::wrapped` shows that a Chinese character
 * takes two columns and may start a line, while a Latin word moves down whole.
 */
#include <gtest/gtest.h>

#include "desktop/Refusal.h"

namespace {

std::string repeated(std::string_view piece, std::size_t times, std::string_view between = "") {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += std::string(i > 0 ? between : "") + std::string(piece);
    return text;
}

TEST(Refusal, TheBoxsLinesAreFilledToTheirLastColumnAndNoFurther) {
    // Eight words of 7 and seven spaces make 63, less the first letter. With " x" that is 64 and
    // fits; " xy" makes 65 and wraps.
    const std::string almostFull = repeated("abcdefg", 8, " ").substr(1);  // 62 columns
    const std::string chinese = repeated("存", desktop::kBoxColumns / 2);
    // "无法写入 " takes 9 columns, so 27 more characters reach 63 and the 28th would need column 65.
    const std::vector<std::pair<std::string, std::string>> cases{
        {almostFull + " x", almostFull + " x"},
        {almostFull + " xy", almostFull + "\nxy"},
        {"a  b", "a b"},
        {chinese, chinese},
        {chinese + "存", chinese + "\n存"},
        {"x" + chinese, "x" + repeated("存", desktop::kBoxColumns / 2 - 1) + "\n存"},
        {"无法写入 " + chinese, "无法写入 " + repeated("存", 27) + "\n" + repeated("存", 5)},
        {repeated("d", 100) + " end", repeated("d", 100) + "\nend"},
    };
    for (const auto& [words, lines] : cases) EXPECT_EQ(desktop::wrapped(words), lines) << words;
}

}  // namespace
