#pragma once

#include "app/Prelude.h"

/// The credits, which roll up a darkened night again and again until it is tapped. No button leads to
/// them.
class creditLayer : public ColorLayer {
public:
    static creditLayer* create() { return make<creditLayer>(); }
    creditLayer();
    bool init() override;
    void onTouchEnded(const Touch& /*touch*/) override { removeFromParent(); }
};
