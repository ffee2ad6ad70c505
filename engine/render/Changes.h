#pragma once

#include <vector>

#include "engine/render/Canvas.h"

namespace engine {

/// Where the pixels of one frame may differ from those of another: a few boxes of the canvas that do not
/// overlap, or all of it.
class Changes {
public:
    /// More boxes than this are merged with their nearest neighbours.
    static constexpr std::size_t kMostBoxes = 8;

    static Changes everywhere();
    /// What drawing `after` changes of `before`: each quad that moved or shows another colour or picture,
    /// where it was and where it is. Frames of another size or with other batches differ everywhere.
    static Changes between(const Canvas& before, const Canvas& after);

    bool isEverywhere() const { return everywhere_; }
    bool isNowhere() const { return !everywhere_ && boxes_.empty(); }
    /// In the canvas's pixels; none when the change is everywhere.
    const std::vector<PixelBox>& boxes() const { return boxes_; }

    void add(const PixelBox& box);
    void add(const Changes& other);

private:
    void mergeNearest();

    std::vector<PixelBox> boxes_;
    bool everywhere_ = false;
};

}  // namespace engine
