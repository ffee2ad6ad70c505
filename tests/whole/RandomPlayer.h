#pragma once

#include <random>
#include <span>

#include "tests/support/Player.h"

/// Someone who does anything at any moment, the same way for the same seed. They never confirm quitting.
class RandomPlayer {
public:
    RandomPlayer(Player& player, unsigned seed) : player_(player), random_(seed) {}

    /// Stops early at the first failed expectation.
    void playFor(double seconds);

    /// Goes on, often reaching for a way back, until the main menu is at rest with nothing over it.
    bool findMainMenu(double patienceSeconds);

    /// Plays on each screen in turn, leaves for the background and comes back, which saves, and finds the
    /// main menu again. A screen with no way back to it fails the test.
    void playThrough(std::span<const char* const> screens, double secondsEach);

private:
    bool isAskedToQuit() const;
    void makeMove();
    void headBack();
    void pause(double seconds);
    void tapButton();
    void tapPiece();
    void tapTwice();
    void dragPiece();
    void scribble();
    void leaveInMidTouch();
    void answerVideo();

    bool oneIn(int chances) { return below(chances) == 0; }
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    float between(float low, float high) {
        return std::lerp(low, high, static_cast<float>(below(1001)) / 1000);
    }
    Vec2 anywhere();
    /// A point on one of the visible nodes that pass the test, or anywhere if none does.
    Vec2 onAny(const std::function<bool(const Node&)>& matches);

    Player& player_;
    std::mt19937 random_;
};
