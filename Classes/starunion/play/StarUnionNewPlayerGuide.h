#pragma once

#include "app/Prelude.h"

class StarUnionPlayUI;

/// The tutorials' overlay: a dark layer with two holes and a few words.
class StarUnionNewPlayerGuide {
public:
    /// The guide file holds these numbers. The first four are the refresh tutorial.
    enum Step : int { kNone = 0, kRefresh = 1001, kTray = 1002, kClosing = 1003, kDone = 1004, kFill = 1005 };

    int step() const { return step_; }
    /// `first` and `second` are the centres of the holes.
    void beginGuide(StarUnionPlayUI* owner, int step, Vec2 first, Vec2 second);
    /// Ends a step; the refresh tutorial goes on to its next.
    void finishGuide(StarUnionPlayUI* owner, int step);

private:
    void addGuideInterface(StarUnionPlayUI* owner, Rect first, Rect second);
    void addTapTarget(StarUnionPlayUI* owner, Vec2 centre);
    void showRefreshStep(StarUnionPlayUI* owner, Vec2 button, Vec2 board);
    void showTrayStep(StarUnionPlayUI* owner, Vec2 tray, Vec2 balance);
    void showFillStep(StarUnionPlayUI* owner, Vec2 icon, Vec2 board);
    void addBorder(Vec2 centre, Size size);
    Label* addText(std::string_view key);
    void storeStep(Step reached);

    Weak<Node> overlay_;
    int step_ = kNone;
};
