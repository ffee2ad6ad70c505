#pragma once

#include "app/Prelude.h"

/// An outlined label that removes itself once no action runs on it, so start its actions at once.
class MovingLabel : public Label {
public:
    /// With `fit` the point is one of the layout, measured from the top.
    static MovingLabel* labelWithString(Words text, Vec2 point, bool fit, int size);
    /// A large label, to be scaled down, at a point of the layout. Only the offset's whole part counts.
    static MovingLabel* labelWithString(Words text, Vec2 point, float offset);

    MovingLabel(Words text, Vec2 point, int size);
    void initWithString(Words text, Vec2 point, int size);

    /// Off for a label that lasts.
    void setRemoveWhenIdle(bool remove) { removeWhenIdle_ = remove; }
    void resetTransformAnchor() { setAnchorPoint(anchor::kCenter); }

    void onEnter() override { scheduleUpdate(); }
    void update(float seconds) override;

private:
    bool removeWhenIdle_ = true;
};
