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

/// Batches of one kind draw the same quads the same way, whatever else they hold. What a changed quad asks
/// of its batch makes no difference to the others: a batch goes without blending only while each of its
/// quads hides what is behind it, and blending gives such a quad the same pixels; and a batch samples the
/// smaller levels of its picture for a quad drawn smaller, where a quad drawn at its size or larger takes its
/// pixels from the picture's own level either way.
bool sameKind(const Batch& before, const Batch& after) {
    return before.texture == after.texture && before.shader == after.shader && before.clip == after.clip &&
           before.clearBits == after.clearBits;
}

/// Where each batch's quads begin, and where the last one's end.
std::vector<std::size_t> firstQuads(const Canvas& canvas) {
    std::vector<std::size_t> first{0};
    for (const Batch& batch : canvas.batches())
        first.push_back(first.back() + static_cast<std::size_t>(batch.quads));
    return first;
}

}  // namespace

Changes Changes::everywhere() {
    Changes changes;
    changes.everywhere_ = true;
    return changes;
}

/// Batches are matched from the first on and from the last back for as long as they are of one kind, so
/// that a batch that comes or goes between the two changes only where its quads are. Outside the quads of
/// batches that differ, and of quads that differ in batches that match, both frames draw the same quads in
/// the same order.
Changes Changes::between(const Canvas& before, const Canvas& after) {
    if (before.size() != after.size()) return everywhere();
    const auto& was = before.batches();
    const auto& is = after.batches();
    const std::size_t fewer = std::min(was.size(), is.size());
    std::size_t head = 0;
    while (head < fewer && sameKind(was[head], is[head])) ++head;
    std::size_t tail = 0;
    while (tail < fewer - head && sameKind(was[was.size() - 1 - tail], is[is.size() - 1 - tail])) ++tail;

    const std::vector<std::size_t> wasFirst = firstQuads(before);
    const std::vector<std::size_t> isFirst = firstQuads(after);
    const auto quadAt = [](const Canvas& canvas, std::size_t quad) {
        return std::span(canvas.vertices()).subspan(quad * 4, 4);
    };
    Changes changes;
    const auto addQuads = [&](const Canvas& canvas, std::size_t first, std::size_t end) {
        for (std::size_t quad = first; quad < end; ++quad)
            changes.add(pixelsUnder(quadAt(canvas, quad), canvas.size()));
    };
    const auto compare = [&](std::size_t wasBatch, std::size_t isBatch) {
        const std::size_t wasQuads = wasFirst[wasBatch + 1] - wasFirst[wasBatch];
        const std::size_t isQuads = isFirst[isBatch + 1] - isFirst[isBatch];
        if (wasQuads != isQuads) {
            addQuads(before, wasFirst[wasBatch], wasFirst[wasBatch + 1]);
            addQuads(after, isFirst[isBatch], isFirst[isBatch + 1]);
            return;
        }
        for (std::size_t quad = 0; quad < isQuads; ++quad) {
            const auto wasQuad = quadAt(before, wasFirst[wasBatch] + quad);
            const auto isQuad = quadAt(after, isFirst[isBatch] + quad);
            if (std::ranges::equal(wasQuad, isQuad)) continue;
            changes.add(pixelsUnder(wasQuad, before.size()));
            changes.add(pixelsUnder(isQuad, after.size()));
        }
    };
    for (std::size_t batch = 0; batch < head; ++batch) compare(batch, batch);
    for (std::size_t back = 1; back <= tail; ++back) compare(was.size() - back, is.size() - back);
    // A batch that comes or goes may clear the stencil under pixels that none of its quads covers.
    const auto clearsStencil = [](const Batch& batch) { return batch.clearBits != 0; };
    if (std::any_of(was.begin() + static_cast<std::ptrdiff_t>(head),
                    was.end() - static_cast<std::ptrdiff_t>(tail), clearsStencil) ||
        std::any_of(is.begin() + static_cast<std::ptrdiff_t>(head),
                    is.end() - static_cast<std::ptrdiff_t>(tail), clearsStencil))
        return everywhere();
    addQuads(before, wasFirst[head], wasFirst[was.size() - tail]);
    addQuads(after, isFirst[head], isFirst[is.size() - tail]);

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
