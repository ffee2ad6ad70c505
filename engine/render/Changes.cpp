#include "engine/render/Changes.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>
#include <span>

namespace engine {
namespace {

/// Past this share of the canvas one pass over all of it costs less than several over parts.
constexpr double kMostShareDrawnInParts = 0.5;

/// The whole pixels that a quad may touch, with one to spare on every side, within the canvas.
PixelBox pixelsUnder(std::span<const Vertex> corners, Size canvas) {
    Vec2 low = corners.front().position;
    Vec2 high = low;
    for (const Vertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    const auto whole = [](float edge, float spare) {
        // Far off the canvas, or not a number: clamped below all the same.
        const float bounded = std::clamp(edge + spare, -1e9F, 1e9F);
        return std::isnan(bounded) ? 0
                                   : static_cast<int>(spare < 0 ? std::floor(bounded) : std::ceil(bounded));
    };
    const PixelBox canvasBox{0, 0, static_cast<int>(std::ceil(canvas.width)),
                             static_cast<int>(std::ceil(canvas.height))};
    const int left = whole(low.x, -1);
    const int bottom = whole(low.y, -1);
    const PixelBox box{left, bottom, std::max(whole(high.x, 1) - left, 0),
                       std::max(whole(high.y, 1) - bottom, 0)};
    return box.intersection(canvasBox);
}

/// Whether the quads that are the same in both batches are drawn the same. What a changed quad asks of its
/// batch makes no difference to the others: a batch goes without blending only while each of its quads
/// hides what is behind it, and blending gives such a quad the same pixels; and a batch samples the smaller
/// levels of its picture for a quad drawn smaller, where a quad drawn at its size or larger takes its
/// pixels from the picture's own level either way.
bool drawnAlike(const Batch& before, const Batch& after) {
    return before.texture == after.texture && before.shader == after.shader;
}

}  // namespace

Changes Changes::everywhere() {
    Changes changes;
    changes.everywhere_ = true;
    return changes;
}

Changes Changes::between(const Canvas& before, const Canvas& after) {
    const auto& was = before.batches();
    const auto& is = after.batches();
    if (before.size() != after.size() || was.size() != is.size()) return everywhere();
    Changes changes;
    const auto quadAt = [](const Canvas& canvas, std::size_t quad) {
        return std::span(canvas.vertices()).subspan(quad * 4, 4);
    };
    std::size_t firstQuad = 0;
    for (std::size_t batch = 0; batch < was.size(); ++batch) {
        // Another clip or stencil clear can change pixels that no quad of the batch covers.
        if (was[batch].clip != is[batch].clip || was[batch].quads != is[batch].quads ||
            was[batch].clearBits != is[batch].clearBits)
            return everywhere();
        const bool redrawn = !drawnAlike(was[batch], is[batch]);
        const std::size_t quads = static_cast<std::size_t>(is[batch].quads);
        for (std::size_t quad = firstQuad; quad < firstQuad + quads; ++quad) {
            const auto wasQuad = quadAt(before, quad);
            const auto isQuad = quadAt(after, quad);
            if (!redrawn && std::ranges::equal(wasQuad, isQuad)) continue;
            changes.add(pixelsUnder(wasQuad, before.size()));
            changes.add(pixelsUnder(isQuad, after.size()));
        }
        firstQuad += quads;
    }
    long long changed = 0;
    for (const PixelBox& box : changes.boxes_) changed += box.area();
    const double canvasArea = static_cast<double>(after.size().width) * after.size().height;
    return static_cast<double>(changed) > kMostShareDrawnInParts * canvasArea ? everywhere() : changes;
}

void Changes::add(const PixelBox& box) {
    if (everywhere_ || box.isEmpty()) return;
    // Boxes are kept apart, so that no pixel is drawn twice.
    PixelBox grown = box;
    for (auto overlapping =
             std::ranges::find_if(boxes_, [&](const PixelBox& b) { return b.overlaps(grown); });
         overlapping != boxes_.end();
         overlapping = std::ranges::find_if(boxes_, [&](const PixelBox& b) { return b.overlaps(grown); })) {
        grown = grown.bounds(*overlapping);
        boxes_.erase(overlapping);
    }
    boxes_.push_back(grown);
    if (boxes_.size() > kMostBoxes) mergeNearest();
}

void Changes::add(const Changes& other) {
    if (other.everywhere_) {
        *this = everywhere();
        return;
    }
    for (const PixelBox& box : other.boxes_) add(box);
}

/// Merges the two boxes whose bounds add the fewest pixels to what they cover.
void Changes::mergeNearest() {
    std::size_t first = 0;
    std::size_t second = 1;
    long long leastAdded = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
            const long long added = boxes_[i].bounds(boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
            if (added < leastAdded) {
                leastAdded = added;
                first = i;
                second = j;
            }
        }
    }
    const PixelBox merged = boxes_[first].bounds(boxes_[second]);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(second));
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(first));
    add(merged);
}

}  // namespace engine
