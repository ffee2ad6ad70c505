#pragma once

#include "linkstars/data/LevelData.h"
#include "linkstars/play/Brick.h"
#include "linkstars/play/GamePlay.h"
#include "tests/support/GameTest.h"

/// Plays link stars from the main menu on.
class LinkStars : public GameTest {
protected:
    /// Long enough for any screen of the mode to arrive and take touches.
    static constexpr double kArrivalSeconds = 1;

    /// The progress of a package whose levels are open up to `last`.
    static std::string openUpTo(int last) {
        PackageProgress progress;
        for (int level = 1; level <= last; ++level) progress.open(level);
        return progress.toString();
    }

    /// A first launch would replace the balance with its own.
    void plantBalance(int luckyStars) {
        plant("isFirstPlay", 1);
        plant("luckystars", luckyStars);
    }

    static void tapAndWait(Player& player, std::string_view name,
                           Player::Caller caller = Player::Caller::current()) {
        player.tap(name, caller);
        player.wait(kArrivalSeconds);
    }

    static void enterList(Player& player) { tapAndWait(player, "menu_shop.png"); }

    /// Scrolls the list so that the row is in the middle of the screen.
    static void scrollTo(Player& player, const std::string& title) {
        for (Label* label : player.findAll<Label>()) {
            if (label->getString() != title) continue;
            ScrollView& list = *player.find<ScrollView>();
            list.setContentOffset(
                list.clampOffset(list.getContentOffset() + winSize().center() - label->worldBox().center()));
        }
    }

    static void enterLevel(Player& player, const std::string& title, int level) {
        enterList(player);
        scrollTo(player, title);
        tapAndWait(player, title);
        tapAndWait(player, std::to_string(level));
    }

    static void drawPath(Player& player, const LinkPath& path) {
        const std::vector<Brick*> bricks = player.findAll<Brick>();
        std::vector<Vec2> points;
        for (int cell : path) points.push_back(bricks.at(cell)->worldBox().center());
        player.drag(points);
    }

    /// Of a level of the package being played.
    static std::vector<LinkPath> solutionOf(int level) {
        return LevelData::getInstance()->loadLevelData(level).paths;
    }

    static void solve(Player& player, int level) {
        for (const LinkPath& path : solutionOf(level)) drawPath(player, path);
    }
};
