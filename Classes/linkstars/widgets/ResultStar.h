#pragma once

#include "app/Prelude.h"
#include "linkstars/data/PackageProgress.h"

/// A level's star, which fills from the bottom: partly for a pass, wholly for a perfect result.
class star : public Sprite {
public:
    static star* create() { return make<star>(); }
    star();

    void setProgress(LinkResult result);
    void runToProgress(LinkResult result);

private:
    ProgressTimer* timer_;
};
