#pragma once

#include "app/Prelude.h"
#include "app/ShowPopupOne.h"

/// The base of the video offers: it grows into view and keeps the screen below from being used.
class AdvVideoView : public Layer {
public:
    /// The offers' tag and z order on their screen.
    static constexpr int kTag = 307;

    /// `owner` is the screen below, which outlives the offer's time on stage; it may be null.
    static AdvVideoView* create(ShowPopupOne* owner) { return make<AdvVideoView>(owner); }
    explicit AdvVideoView(ShowPopupOne* owner) : owner_(owner) {}
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Adds the offer to a screen, in place of an earlier one.
    void showOn(Node* screen);
    void close();
    void playVideo();
    /// Moves the balance left of a button that the screen below keeps in its place.
    void keepBalanceClearOf(const Rect& button);

protected:
    static constexpr float kGrowSeconds = 0.3F;

    /// The panel at the window's centre, with its gift, its title and its close button.
    Sprite* addPanel(const std::string& titlePicture);
    static void addTitle(Node* panel, const std::string& titlePicture);
    /// The balance, which appears once the offer has grown and follows the hub's from then on.
    void addBalanceHeader();
    /// How far the balance has stepped aside from its place.
    Vec2 balanceShift() const;
    /// Sends a lucky star from one point of `parent` to another, and calls `onArrival` when it has faded.
    void flyStar(Node* parent, Vec2 from, Vec2 to, float seconds, std::function<void()> onArrival);

private:
    void setBelowCovered(bool covered);

    ShowPopupOne* owner_;
    ColorLayer* dimmer_ = nullptr;
    Sprite* balanceHeader_ = nullptr;
    bool firstEntry_ = true;
};
