/*
 * Puts together the dialog about the player's level on a panel of fixed size: the level with its
 * icons, the missing experience and the next prize. `makeLevelDialog` reads these values once, so
 * an open dialog does not follow later changes. The panel is returned unattached. The caller shows
 * and removes it, and learns of the button's press through `onOk`.
 */
#include "rewards/level/LevelDialog.h"

#include "app/ui/Builders.h"
#include "classic/hub/MainLayer.h"
#include "rewards/Popups.h"
#include "rewards/level/LevelUpAwardController.h"
#include "rewards/level/PersonalProfile.h"

namespace {

constexpr Size kPanelSize{262, 350};
constexpr std::size_t kMostIcons = 5;
constexpr unsigned kLongNumber = 1'000'000;
constexpr Color kOrange{249, 110, 17};
/// The room between the star and the level plate on the strip of the next prize.
constexpr float kTargetLevelWidth = 50;

void addLevel(Node* panel, unsigned level) {
    panel->add(makeLabel(localized("CurrentLevel"), byLanguage(18, 12)), {38, 316});
    panel->add(makeLabel(std::to_string(level), 18, kHighlight), {38, 297});
    const std::vector<std::string> icons = levelIcons(level);
    // The list starts with the greatest icons, so the cut drops the smallest: level 99 has six
    // icons and loses one `level_0.png`.
    for (std::size_t index = 0; index < std::min(icons.size(), kMostIcons); ++index) {
        panel->add(makeSprite(icons[index]), {75 + 30 * index, 305});
    }
}

void addMissingExperience(Node* panel, const PersonalProfile& profile) {
    const std::string caption = localized("Upgrade requirements");
    panel->add(makeParagraph(caption, byLanguage(18, 9), {48, 0}), {38, 262});

    const bool atTop = profile.level() == PersonalProfile::MaxLevel;
    // At the top level there is no next one to ask about, so `missingExperience` is not called and
    // a dash is shown.
    const unsigned missing = atTop ? 0 : profile.missingExperience();
    Node* box = panel->add(makeNineSlice("bg_blue2.png", 10, {180, 35}), {156, 262});
    // 999,999 still gets size 18, a million gets size 12.
    box->add(makeLabel(atTop ? "-" : std::to_string(missing), missing >= kLongNumber ? 12 : 18),
             box->middle());
}

void addNextAward(Node* panel, LevelAward next) {
    Node* strip = panel->add(makeNineSlice("bg_green.png", 10, {230, 26}), {131, 220});
    strip->add(scaled(makeSprite("star_3.png"), 0.42), {15, 14});
    strip->add(fitted(makeLabel(localized("Target level"), 12, kOrange), kTargetLevelWidth), {54, 13});
    Node* plate = strip->add(makeSprite("bg_current_level.png"), {104, 13});
    plate->add(makeLabel(fmt::format("Lv:{}", next.level), 12), plate->middle());
    strip->add(makeLabel(localized("reward"), byLanguage(12, 10), kOrange), {153, 13});
    strip->add(scaled(makeSprite("lucky_star.png"), 0.5), {184, 13});
    strip->add(anchored(makeLabel(timesText(next.luckyStars), 14, kOrange), anchor::kLeft), {195, 13});
}

}  // namespace

std::vector<std::string> levelIcons(unsigned level) {
    constexpr int kGreatestIcon = 3;
    std::vector<std::string> icons;
    for (int icon = kGreatestIcon; icon >= 0; --icon) {
        // Takes one base-4 digit, two bits of the level, as the number of icons of this kind.
        // Level 27 is 16 + 2 * 4 + 3: one `level_2.png`, two `level_1.png` and three
        // `level_0.png`. Level 0 would give an empty list.
        const unsigned digit = (level >> (2 * icon)) % 4;
        icons.insert(icons.end(), digit, fmt::format("level_{}.png", icon));
    }
    return icons;
}

Node* makeLevelDialog(PressHandler onOk) {
    const PersonalProfile& profile = *Singleton<PersonalProfile>::get();
    const int level = static_cast<int>(profile.level());

    Node* panel = makeTitledPanel(kPanelSize, "text_level.png", 180);
    addLevel(panel, level);
    addMissingExperience(panel, profile);
    addNextAward(panel, g_mainLayer->levelUpAwardController->GetNextLevelAware(level));
    Node* box = panel->add(makeNineSlice("bg_blue3.png", 10, {230, 130}), {131, 128});
    box->add(makeSprite("text_expinfo.png"), box->middle());

    const char* caption = MainLayer::isLanguageChinese ? "text_know.png" : "text_ok_en.png";
    addMenu(panel)->add(scaled(makeCaptionedButton(caption, std::move(onOk)), 0.85), {131, 34});
    return panel;
}
