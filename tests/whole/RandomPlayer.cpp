/*
 * Plays the game with random input through a Player and checks between moves that no prop count
 * has gone negative. makeMove is the centre: playFor repeats it until the game time is used up,
 * and findMainMenu mixes it with headBack until the main menu stays at rest. Moves get their
 * points from onAny or anywhere. Every choice draws from the one generator, so adding, dropping or
 * reordering a draw changes all the moves that follow for a given seed.
 */
#include "tests/whole/RandomPlayer.h"

#include <gtest/gtest.h>

#include "app/text/LanguageUtil.h"
#include "classic/hub/MainLayer.h"
#include "tools/drive/Driver.h"

namespace {

constexpr float kLargestPiece = 90;
constexpr double kMenuSettlingSeconds = 4;
constexpr double kPatienceSeconds = 600;

bool isButton(const Node& node) {
    // A layer is no button merely because it takes touches, while a menu item or table cell counts
    // whatever its touch flag says.
    const bool takesTouches = node.isTouchEnabled() && !dynamic_cast<const Layer*>(&node);
    return takesTouches || dynamic_cast<const MenuItem*>(&node) || dynamic_cast<const TableCell*>(&node);
}

/// A star, a dot, a cell or some other small picture.
bool isPiece(const Node& node) {
    const Size size = node.worldBox().size;
    // A sprite directly inside a menu item is that button's picture, so it is left to isButton.
    return dynamic_cast<const Sprite*>(&node) && !dynamic_cast<const MenuItem*>(node.getParent()) &&
           std::max(size.width, size.height) < kLargestPiece;
}

bool looksLikeAWayOut(const Node& node) {
    const std::string picture = node.pictureName();
    // The words match anywhere in the name, so "background" counts as "back"; the width limit
    // keeps wide pictures of that kind out.
    return node.width() < kLargestPiece &&
           std::ranges::any_of(std::array{"back", "return", "home", "lose", "quit"},
                               [&](const char* word) { return picture.find(word) != std::string::npos; });
}

bool keepsHonestCounts() {
    for (int kind = kPropLuckyStars; kind <= kPropLastKind; ++kind) {
        EXPECT_GE(g_mainLayer->getPropNum(static_cast<PROPTYPE>(kind)), 0) << "prop kind " << kind;
    }
    // EXPECT_GE records a failure without stopping, so the result is asked for here. It covers any
    // earlier failure of the running test too, which ends the loops in playFor and findMainMenu.
    return !testing::Test::HasFailure();
}

}  // namespace

void RandomPlayer::playFor(double seconds) {
    const double end = player_.secondsPlayed() + seconds;
    while (player_.secondsPlayed() < end && keepsHonestCounts()) makeMove();
}

bool RandomPlayer::findMainMenu(double patienceSeconds) {
    const double end = player_.secondsPlayed() + patienceSeconds;
    while (player_.secondsPlayed() < end && keepsHonestCounts()) {
        if (drive::showsMainMenu()) {
            player_.wait(kMenuSettlingSeconds);
            // Something may still come up over the menu while it settles, so one sighting is not
            // enough.
            if (drive::showsMainMenu()) return true;
        }
        // The condition groups as (oneIn(2) || isAskedToQuit()). While the quit question is up,
        // makeMove must act, because it answers with the back key; headBack might tap a picture
        // named "quit".
        oneIn(2) || isAskedToQuit() ? makeMove() : headBack();
    }
    return false;
}

void RandomPlayer::playThrough(std::span<const char* const> screens, double secondsEach) {
    for (const char* screen : screens) {
        player_.open(screen);
        playFor(secondsEach);
        player_.background();
        player_.foreground();
        if (!findMainMenu(kPatienceSeconds)) {
            ADD_FAILURE() << "no way back to the main menu from " << screen;
            return;
        }
    }
}

void RandomPlayer::headBack() {
    oneIn(2) ? player_.pressBack() : player_.tap(onAny(looksLikeAWayOut));
    pause(0.6);
}

bool RandomPlayer::isAskedToQuit() const {
    return player_.sees(localized("doYouWantToExistGame"));
}

void RandomPlayer::makeMove() {
    // With the question up this is the sole move, so no random tap can confirm it.
    if (isAskedToQuit()) return player_.pressBack();
    if (player_.seesVideo()) return answerVideo();

    const std::initializer_list<std::pair<int, std::function<void()>>> moves{
        {300, [this] { tapPiece(); }},
        {200, [this] { dragPiece(); }},
        {80, [this] { scribble(); }},
        {70, [this] { tapButton(); }},
        {60, [this] { player_.tap(anywhere()); }},
        {30, [this] { tapTwice(); }},
        {8, [this] { pause(between(1, 7)); }},
        {4, [this] { player_.pressMenu(); }},
        {3, [this] { player_.pressBack(); }},
        {3, [this] { leaveInMidTouch(); }},
        {1, [this] { player_.reply(1030); }},
    };
    int total = 0;
    for (const auto& [weight, move] : moves) total += weight;
    // The weights add up to 759, so the draw is 0 to 758 and some move always brings it below
    // zero. A draw of 520 goes to 220, then 20, then -60, which picks scribble.
    int drawn = below(total);
    std::ranges::find_if(moves, [&](const auto& move) { return (drawn -= move.first) < 0; })->second();

    pause(oneIn(3) ? 0 : between(0, 0.6F));
    player_.forgetEvents();
}

/// The frame is recorded, though not drawn, so that the drawing code meets every state too.
void RandomPlayer::pause(double seconds) {
    player_.wait(seconds);
    if (oneIn(10)) director().record(director().getFrameSize());
}

void RandomPlayer::tapButton() {
    player_.tap(onAny(isButton));
}

void RandomPlayer::tapPiece() {
    player_.tap(onAny(isPiece));
}

void RandomPlayer::tapTwice() {
    const Vec2 point = oneIn(2) ? onAny(isButton) : onAny(isPiece);
    player_.tap(point);
    // The first tap may have raised the quit question, and a second at the same point could
    // confirm it.
    if (!isAskedToQuit()) player_.tap(point);
}

void RandomPlayer::dragPiece() {
    // Braces evaluate from left to right, which keeps the two draws in a fixed order. Both points
    // may fall on the same piece.
    player_.drag({onAny(isPiece), onAny(isPiece)});
}

void RandomPlayer::scribble() {
    std::vector path{onAny(isPiece)};
    // One to eight strokes, each along a single axis and starting where the last one ended. The
    // path is not held to the screen.
    for (int strokes = 1 + below(8); strokes > 0; --strokes) {
        path.push_back(path.back() + (oneIn(2) ? Vec2{between(-90, 90), 0} : Vec2{0, between(-90, 90)}));
    }
    player_.drag(path);
}

void RandomPlayer::leaveInMidTouch() {
    player_.press(onAny(isPiece));
    player_.moveTo(anywhere());
    oneIn(3) ? player_.pressMenu() : player_.step();
    // The touch is still down here and is released only after the return, with the clock moved on
    // by a day or by five seconds in between.
    player_.background();
    player_.skipClock(oneIn(3) ? 86'400 : 5);
    player_.foreground();
    player_.release(anywhere());
}

void RandomPlayer::answerVideo() {
    if (oneIn(4)) return player_.skipVideo();
    player_.waitUntil([this] { return !player_.seesVideo(); });
}

Vec2 RandomPlayer::anywhere() {
    return visibleOrigin() + visibleSize().topRight() * Vec2{between(0, 1), between(0, 1)};
}

Vec2 RandomPlayer::onAny(const std::function<bool(const Node&)>& matches) {
    auto nodes = drive::unhiddenNodes();
    const Rect screen{visibleOrigin(), visibleSize()};
    while (!nodes.empty()) {
        // Each round moves a random node to the end, tests it and drops it if it fails. No node is
        // tested twice, and the loop ends even if none matches.
        std::swap(nodes[below(nodes.size())], nodes.back());
        if (const Node& node = *nodes.back(); matches(node) && screen.intersects(node.worldBox())) {
            const Rect box = node.worldBox().intersection(screen);
            // The box is already cut to the screen, so the point is on it. A box from x = 100 to
            // 150 gives 110 to 140, clear of the edges.
            return box.origin + box.size.topRight() * Vec2{between(0.2F, 0.8F), between(0.2F, 0.8F)};
        }
        nodes.pop_back();
    }
    return anywhere();
}
