#pragma once

#include "app/Prelude.h"

/// The tutorial overlay of the hub and the modes: one step at a time dims the screen around a highlight and
/// slides a line of advice in. It takes no touches; the guided screen asks `isActive` and moves it on.
class NewPlayerGuide {
public:
    static constexpr int kNoGuide = -1;
    static constexpr int kOverlayTag = 250;

    static NewPlayerGuide* getInstance();

    /// Shows step `id` (1 to 33; any other shows nothing) around `point`, in the owner's coordinates.
    void addGuide(Node* owner, Size size, Vec2 point, int id);
    void finishGuide(Node* owner);

    bool isActive() const { return guideId() != kNoGuide; }
    /// A step ends with its owner.
    int guideId() const { return owner_ ? guideId_ : kNoGuide; }
    Node* owner() const { return owner_; }
    /// The advice has not come to rest yet.
    bool isSliding() const { return isActive() && sliding_; }
    const Rect& highlight() const { return highlight_; }

private:
    void endMove() { sliding_ = false; }

    Weak<Node> owner_;
    Rect highlight_;
    int guideId_ = kNoGuide;
    bool sliding_ = false;
};
