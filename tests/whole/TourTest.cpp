#include <regex>

#include "app/text/LanguageUtil.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Screens.h"

namespace {

class Tour : public GameTest, public testing::WithParamInterface<DeviceLanguage> {};

TEST_P(Tour, NoScreenLacksAPictureSoundOrText) {
    ASSERT_THAT(drive::listedScreens(), testing::Not(testing::IsEmpty()));
    launch.language = GetParam();
    for (const auto& [screen, opener] : drive::listedScreens()) {
        SCOPED_TRACE(screen);
        play([&](Player& player) {
            player.open(screen);
            for (int second = 0; second < 4; ++second) {
                EXPECT_THAT(director().record(director().getFrameSize()).batches(),
                            testing::Not(testing::IsEmpty()));
                player.wait(1);
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Tour,
                         testing::Values(DeviceLanguage::English, DeviceLanguage::ChineseMainland,
                                         DeviceLanguage::ChineseElsewhere));

/// Each key with the printf conversions of its text, in order.
std::map<std::string, std::string> placeholdersOf(const std::string& file) {
    const std::regex conversion("%[-0-9.l]*[a-zA-Z%]");
    const std::string contents = files::read((desktop::bundledAssetFolder() / file).string()).value();
    std::map<std::string, std::string> found;
    for (const auto& [key, text] : parseTextTable(contents)) {
        std::string& placeholders = found[key];
        for (std::sregex_iterator at(text.begin(), text.end(), conversion), end; at != end; ++at)
            placeholders += at->str();
    }
    EXPECT_EQ(std::ssize(found), std::ranges::count(contents, ';'))
        << file << " has a malformed or repeated entry";
    return found;
}

TEST(LanguageFiles, HoldTheSameKeysWithTheSamePlaceholders) {
    for (const auto& [english, chinese] :
         {std::pair{"Language_English.properties", "Language_CHINA_SIMPLIFIED.properties"},
          {"Language_English.properties", "Language_CHINA_TRADITIONAL.properties"},
          {"flowRes/Language_English.txt", "flowRes/Language_CHINA.txt"},
          {"flowRes/Language_English.txt", "flowRes/Language_CHINA_tra.txt"}}) {
        EXPECT_THAT(placeholdersOf(chinese), testing::ContainerEq(placeholdersOf(english))) << chinese;
    }
}

}  // namespace
