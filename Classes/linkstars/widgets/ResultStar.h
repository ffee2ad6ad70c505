#pragma once

#include "app/Prelude.h"
#include "linkstars/data/PackageProgress.h"

/// A level's star, which fills from the bottom: partly for a pass, wholly for a perfect result.
class star : public Sprite {
public:
    static constexpr const char* kEmptyPicture = "flowRes/star01.png";
    static constexpr const char* kFullPicture = "flowRes/star02.png";

    static star* create() { return make<star>(); }
    star();

    void setProgress(LinkResult result);
    void runToProgress(LinkResult result);

private:
    ProgressTimer* timer_;
};
