/*
 * Exercises the text side of the app: language entries, picture paths, the translation table, CSV
 * splitting, printf-like formatting, lenient JSON reading and the byte-level string helpers. Cases
 * that read assets run inside withAssets, which points the asset folder at a temporary one, so a
 * file has to be written there before the lookup that needs it. The other cases feed literals to
 * plain functions and compare the results, and formats that could bring the process down go to a
 * child process.
 */
#include "app/ResourcePath.h"
#include "app/Utils.h"
#include "app/net/ReplyNumbers.h"
#include "app/storage/Json.h"
#include "app/text/DataReader.h"
#include "app/text/GlobalString.h"
#include "app/text/LanguageUtil.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using Texts = DataReader::Texts;

/// Runs with an asset folder that holds only what the test puts there.
class OwnAssets : public GameTest {
protected:
    // The tests look up texts and pictures that are absent, which the launch has to tolerate.
    OwnAssets() { launch.allowMissing = true; }

    void withAssets(const std::function<void()>& body) {
        withoutGame([&] {
            // Read before setAssetFolder, while the relative path still leads to the real assets.
            assets.write("Images-android/shared.png", *files::read("Images-android/lucky_star.png"));
            files::setAssetFolder(assets.path().string());
            body();
        });
    }

    TempFolder assets;
};

TEST_F(OwnAssets, LanguageEntriesAreTakenUntrimmedAndMalformedOnesAreDropped) {
    launch.language = DeviceLanguage::French;
    withAssets([&] {
        // Without a language file there is no instance. The lookups below succeed all the same, so
        // the failed attempt must not be remembered.
        EXPECT_EQ(LanguageUtil::getInstance(), nullptr);
        // The value of b keeps its blanks and line break. Two equals signs spoil c, none spoils d,
        // and the carriage return keeps e from being found under its plain key. The later a
        // replaces the first.
        assets.write("Language_English.properties",
                     "a=1;\nb= two\nlines ;\nc=x=y;\nd;\r\ne=5;\na=%d left;\n");
        EXPECT_EQ(localized("a", 3), "3 left");
        EXPECT_EQ(localized("b"), " two\nlines ");
        for (const char* key : {"c", "d", "e"}) EXPECT_EQ(stringWithConversion(key), nullptr) << key;
        EXPECT_EQ(localized("d", 3), "");
        EXPECT_THAT(missingResources(), Contains("text d"));
    });
}

TEST_F(OwnAssets, APictureThatDoesNotLoadIsTakenInTheInterfaceLanguage) {
    // The file exists but is no image, so a mere check for existence would wrongly accept it.
    assets.write("Images-android/damaged.png", "no picture");
    for (const auto& [language, suffix] :
         {std::pair<DeviceLanguage, std::string>{DeviceLanguage::Russian, "_en.png"},
          {DeviceLanguage::ChineseMainland, "_ch.png"},
          {DeviceLanguage::ChineseElsewhere, "_ch_tra.png"}}) {
        launch.language = language;
        withAssets([&] {
            EXPECT_EQ(ResourcePath::makeImagePath("shared.png"), "Images-android/shared.png");
            EXPECT_EQ(ResourcePath::makeImagePath("damaged.png"), "Images-android/damaged" + suffix);
            // Only the last extension gives way to the suffix, so the dot inside a.b stays.
            EXPECT_EQ(ResourcePath::makeImageFlowRes("a.b.jpg"), "flowRes/a.b" + suffix);
        });
    }
}

TEST_F(OwnAssets, TheTranslationTableFillsTwinLanguagesAndPassesOtherTextsThrough) {
    launch.language = DeviceLanguage::ChineseMainland;
    withAssets([&] {
        // Loading without a table must not keep the second load from reading the one written next.
        DataReader::loadData();
        // The quoted cell spans two lines, the blank line is skipped, the first hi wins over the
        // second, and short lacks its Chinese cell.
        assets.write("globalString-table.csv",
                     "key,en,zh-Hans\nhi,Hello,\"你好,\n朋友\"\n\nhi,Again,再次\nshort,Short");
        DataReader::loadData();
        EXPECT_EQ(GlobalString::get()->getString("hi"), "你好,\n朋友");
        // A known key without a translation gives an empty text, while an unknown key comes back
        // as itself.
        EXPECT_EQ(GlobalString::get()->getString("short"), "");
        EXPECT_EQ(GlobalString::get()->getString("other"), "other");
    });
}

TEST(Csv, AnOddQuoteEndsWithTheInput) {
    Texts lines;
    DataReader::openFiles(lines, "a,\"b,c\",,d\n\"open,e\nf\n");
    ASSERT_THAT(lines, ElementsAre("a,\"b,c\",,d", "\"open,e\nf"));
    Texts fields;
    // parseCSV appends, so the fields of both lines gather in one list. Closed quotes are
    // stripped, but an open one stays and keeps its comma from splitting.
    for (const std::string& line : lines) DataReader::parseCSV(fields, line);
    EXPECT_THAT(fields, ElementsAre("a", "b,c", "", "d", "\"open,e\nf"));
}

TEST(FormatText, WrongPlaceholdersCannotCrash) {
    const char* none = nullptr;
    EXPECT_EQ(formatText("%02d:%ld %s%s %.1f%%", 5, 1L << 40, std::string("星"), none, 2.0),
              "05:1099511627776 星 2.0%");
    // Surplus arguments are ignored, whereas a placeholder without a fitting argument returns the
    // whole format unchanged.
    EXPECT_EQ(formatText("%d", 7, 8), "7");
    inChildProcess([] {
        for (const char* wrong : {"%d", "%s %s", "%n", "100%", "%999999999s", "%-0999999s"})
            EXPECT_EQ(formatText(wrong, "text"), wrong);
        EXPECT_EQ(formatText("%.2147483647f", 2.0), "%.2147483647f");
    });
}

TEST(JsonReading, WhatHasTheWrongShapeGivesTheFallback) {
    // 4294967296 is 2 to the 32nd and would turn into 0 if it were cut to 32 bits.
    const Json::Value json =
        parseJson(R"({"n": 3, "text": "12x", "word": "x", "list": [1], "huge": 1e300, "wide": 4294967296})");
    for (const auto& [key, number] : {std::pair{"n", 3},
                                      {"text", 12},
                                      {"word", -1},
                                      {"list", -1},
                                      {"huge", -1},
                                      {"wide", -1},
                                      {"absent", -1}}) {
        EXPECT_EQ(jsonInt(json, key, -1), number) << key;
    }
    EXPECT_EQ(jsonText(json, "list"), "");
    EXPECT_EQ(jsonInt(jsonArray(json, "list"), "n", -1), -1);
    // Brackets nested 5000 deep and never closed must end in null, with no exception reaching the
    // caller.
    EXPECT_TRUE(parseJson(std::string(5000, '[')).isNull());
}

TEST(JsonReading, ANumberThatNoIntHoldsIsToldFromZero) {
    const Json::Value json = parseJson(
        R"({"n": -3, "zero": 0, "text": "12", "textWithMore": "12x", "least": -2147483648, "wide": 4294967296,
            "huge": 1e300, "half": 2.5, "list": [1]})");
    for (const auto& [key, number] : {std::pair<const char*, std::optional<int>>{"n", -3},
                                      {"zero", 0},
                                      {"text", 12},
                                      {"least", std::numeric_limits<int>::min()},
                                      {"absent", 7},
                                      {"textWithMore", std::nullopt},
                                      {"wide", std::nullopt},
                                      {"huge", std::nullopt},
                                      {"half", std::nullopt},
                                      {"list", std::nullopt}}) {
        // The fallback 7 stands only for an absent key. A value that is present but unfit gives
        // nullopt, even "12x", which jsonInt reads as 12.
        EXPECT_EQ(jsonIntIfWhole(json, key, 7), number) << key;
    }
    // The same for a reply, whose element is then refused.
    for (const char* key : {"wide", "huge", "half"}) {
        // A new reader for each key, so that one refusal cannot pass for the next. The returned 0
        // looks like a real zero, and only allInRange tells them apart.
        ReplyNumbers numbers;
        EXPECT_EQ(numbers.read(json, key, reply_range::kName), 0) << key;
        EXPECT_FALSE(numbers.allInRange()) << key;
    }
}

TEST(Utilities, UrlsAreCodedByteByByteAndAShortEscapeIsCopied) {
    EXPECT_EQ(Utils::UrlUTF8("a b-\xC4\n"), "a+b%2D%C4+");
    EXPECT_EQ(Utils::UrlGB2312Decode("a%2Db+c%c4"), "a-b c\xC4");
    // A digit that is not hexadecimal acts as all bits set: %gA becomes FA and %1g becomes FF. The
    // last escape is one digit short and stays as it is.
    EXPECT_EQ(Utils::UrlGB2312Decode("%gA%1g%4"), "\xFA\xFF%4");
}

TEST(Utilities, ACharacterIsWholeOrAbsent) {
    // The star character takes three bytes but counts as two, so a limit of 3 drops it whole and 4
    // admits it.
    EXPECT_EQ(Utils::UTF8StringLength("ab星"), 4);
    EXPECT_EQ(Utils::PrefixString("ab星c", 3), "ab");
    EXPECT_EQ(Utils::PrefixString("ab星c", 4), "ab星");
    EXPECT_EQ(Utils::UnicodeToUTF_8(Utils::UTF_8ToUnicode(std::span("星").first<3>())), "星");
}

using Dates = GameTest;

TEST_F(Dates, OnlyFiveNumbersAreADate) {
    withoutGame([] {
        EXPECT_EQ(Utils::time2string(Utils::str2time("2016-2-1-08-05")), "Mon Feb  1 08:05:00 2016\n");
        // Too few or too many numbers, a trailing dash, a letter and overlong digits, even if all
        // are zeros, give 0.
        for (const char* text : {"", "2016-2-1-0", "2016-2-1-0-0-0", "2016-2-1-0-", "2016-2-x-0-0",
                                 "99999999999-2-1-0-0", "2016-2-1-0-000000000000000000000000"}) {
            EXPECT_EQ(Utils::str2time(text), 0) << text;
        }
    });
}

}  // namespace
