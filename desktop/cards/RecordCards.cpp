/*
 * Fills two cards from the stored records: the leaderboard with scores and days, the achievements
 * with what is locked or unlocked. Both read the records in the constructor, so a card that is up
 * does not follow later changes. Rows hang on the panel at fixed heights, and addText fits each
 * text into its room.
 */
#include "desktop/cards/RecordCards.h"

#include "app/ui/Builders.h"
#include "desktop/host/Records.h"

namespace desktop {
namespace {

constexpr std::array kMedals{"host/gold.png", "host/silver.png", "host/bronze.png"};

/// The first, tenth and twentieth classic stage, and the thirty-fifth puzzle.
constexpr std::array kAchievementIds{0, 2, 3, 5};

void addText(Node& row, Label* label, Vec2 position, Vec2 anchor, float room) {
    row.add(anchored(fitted(label, room), anchor), position);
}

}  // namespace

LeaderboardCard::LeaderboardCard() : Card("host_leaderboard_title") {
    const auto scores = records::bestScores();
    for (int place = 0; place < records::kLeaderboardPlaces; ++place) {
        Node& row = *addPlace(place);
        const float y = row.middle().y;
        // With two scores stored, places 0 and 1 are filled and places 2 to 4 show a dash.
        if (place < std::ssize(scores)) {
            addText(row, makeLabel(std::to_string(scores[place].points), 20, kGold), {46, y}, anchor::kLeft,
                    105);
            addText(row, makeLabel(scores[place].day, 12, kMuted), {row.width() - 10, y}, anchor::kRight, 75);
        } else {
            addText(row, makeLabel("—", 16, kMuted), {46, y}, anchor::kLeft, 105);
        }
    }
    const char* note = scores.empty() ? "host_leaderboard_empty" : "host_leaderboard_note";
    addText(panel(), makeLabel(localized(note), 12, kMuted), {panel().middle().x, 35}, anchor::kCenter, 230);
    addCloseButton();
}

Node* LeaderboardCard::addPlace(int place) {
    // Places count from 0 and go down by 43: 246, 203, 160, 117 and 74.
    Node* row = panel().add(makeSprite("host/row.png"), {panel().middle().x, 246 - 43 * place});
    const Vec2 rank{23, row->middle().y};
    if (place < std::ssize(kMedals)) {
        row->add(makeSprite(kMedals.at(place)), rank);
    } else {
        // Past the three medals the rank is written out, so place 3 reads 4.
        row->add(makeLabel(std::to_string(place + 1), 17), rank);
    }
    return row;
}

AchievementsCard::AchievementsCard() : Card("host_achievements_title") {
    // The index counts rows, not ids, so ids 0, 2, 3 and 5 stand at 237, 177, 117 and 57 without
    // gaps.
    for (int index = 0; const int id : kAchievementIds) addAchievement(id, 237 - 60 * index++);
    addCloseButton();
}

void AchievementsCard::addAchievement(int id, float y) {
    const bool unlocked = records::isUnlocked(id);
    const auto text = [id](const char* kind) {
        return localized(fmt::format("host_achievement_{}_{}", id, kind));
    };
    Node& row = *panel().add(makeSprite("host/tall_row.png"), {panel().middle().x, y});
    row.add(makeSprite(unlocked ? "host/cup.png" : "host/lock.png"), {28, row.middle().y});
    addText(row, makeLabel(text("name"), 17, unlocked ? kGold : kWhite), {56, 36}, anchor::kLeft, 170);
    addText(row, makeLabel(text("goal"), 12, unlocked ? kWhite : kMuted), {56, 16}, anchor::kLeft, 170);
}

}  // namespace desktop
