#pragma once

#include "app/Prelude.h"

/// A waiting screen that takes every touch and closes itself after two seconds. A new one replaces the old.
class ZivarLoadingLayer : public ColorLayer {
public:
    static ZivarLoadingLayer* create() { return make<ZivarLoadingLayer>(); }
    /// The frames `name`1.png and so on of the sheet of that name, once through.
    static Action LoadAnimate(const std::string& name, int first, int last);
    /// Removes the overlay that is on show, if any.
    static void removeSelf();

    ZivarLoadingLayer();
    bool init() override;
    void close() { removeFromParent(); }
};
