#include "engine/render/Changes.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>
#include <span>
#include <utility>

namespace engine {
namespace {

/// Past this share of the canvas one pass over all of it costs less than several over parts.
constexpr double kMostShareDrawnInParts = 0.5;

/// Where an edge is taken to be when it lies farther off the canvas, so that it still makes a whole pixel.
constexpr float kFarthestEdge = 1e9F;

/// The whole pixels that a quad may touch, with one to spare on every side, within the canvas.
PixelBox pixelsUnder(std::span<const Vertex> corners, Size canvas) {
    const Rect area = areaOf(corners);
    const auto whole = [](float edge, float spare) {
        const float bounded = std::clamp(edge + spare, -kFarthestEdge, kFarthestEdge);
        if (std::isnan(bounded)) return 0;
        return static_cast<int>(spare < 0 ? std::floor(bounded) : std::ceil(bounded));
    };
    const PixelBox canvasBox{0, 0, static_cast<int>(std::ceil(canvas.width)),
                             static_cast<int>(std::ceil(canvas.height))};
    const int left = whole(area.minX(), -1);
    const int bottom = whole(area.minY(), -1);
    const PixelBox box{left, bottom, std::max(whole(area.maxX(), 1) - left, 0),
                       std::max(whole(area.maxY(), 1) - bottom, 0)};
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

/// How many batches match from the first on, and from the last back, for as long as they are of one kind.
std::pair<std::size_t, std::size_t> matchingEnds(const std::vector<Batch>& was,
                                                 const std::vector<Batch>& is) {
    const std::size_t fewer = std::min(was.size(), is.size());
    std::size_t head = 0;
    while (head < fewer && sameKind(was[head], is[head])) ++head;
    std::size_t tail = 0;
    while (tail < fewer - head && sameKind(was[was.size() - 1 - tail], is[is.size() - 1 - tail])) ++tail;
    return {head, tail};
}

/// The quads of one frame's batches, and where they lie.
class Quads {
public:
    explicit Quads(const Canvas& canvas) : canvas_(canvas), first_(firstQuads(canvas)) {}

    std::size_t count(std::size_t batch) const { return first_[batch + 1] - first_[batch]; }
    std::span<const Vertex> quad(std::size_t batch, std::size_t index) const {
        return std::span(canvas_.vertices())
            .subspan((first_[batch] + index) * Canvas::kCornersPerQuad, Canvas::kCornersPerQuad);
    }
    PixelBox pixelsUnder(std::size_t batch, std::size_t index) const {
        return engine::pixelsUnder(quad(batch, index), canvas_.size());
    }
    /// Where every quad of these batches lies.
    void addAll(Changes& changes, std::size_t firstBatch, std::size_t endBatch) const {
        for (std::size_t batch = firstBatch; batch < endBatch; ++batch) {
            for (std::size_t index = 0; index < count(batch); ++index) changes.add(pixelsUnder(batch, index));
        }
    }

private:
    const Canvas& canvas_;
    std::vector<std::size_t> first_;
};

/// Two batches of one kind change where their quads differ, or wherever they lie if they have not as many.
void compare(const Quads& was, std::size_t wasBatch, const Quads& is, std::size_t isBatch, Changes& changes) {
    if (was.count(wasBatch) != is.count(isBatch)) {
        was.addAll(changes, wasBatch, wasBatch + 1);
        is.addAll(changes, isBatch, isBatch + 1);
        return;
    }
    for (std::size_t index = 0; index < is.count(isBatch); ++index) {
        if (std::ranges::equal(was.quad(wasBatch, index), is.quad(isBatch, index))) continue;
        changes.add(was.pixelsUnder(wasBatch, index));
        changes.add(is.pixelsUnder(isBatch, index));
    }
}

/// A batch that comes or goes may clear the stencil under pixels that none of its quads covers.
bool clearsStencilBetween(const std::vector<Batch>& batches, std::size_t head, std::size_t tail) {
    return std::any_of(batches.begin() + static_cast<std::ptrdiff_t>(head),
                       batches.end() - static_cast<std::ptrdiff_t>(tail),
                       [](const Batch& batch) { return batch.clearBits != 0; });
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
    const auto& wasBatches = before.batches();
    const auto& isBatches = after.batches();
    const auto [head, tail] = matchingEnds(wasBatches, isBatches);
    if (clearsStencilBetween(wasBatches, head, tail) || clearsStencilBetween(isBatches, head, tail))
        return everywhere();

    const Quads was(before);
    const Quads is(after);
    Changes changes;
    for (std::size_t batch = 0; batch < head; ++batch) compare(was, batch, is, batch, changes);
    for (std::size_t back = 1; back <= tail; ++back)
        compare(was, wasBatches.size() - back, is, isBatches.size() - back, changes);
    was.addAll(changes, head, wasBatches.size() - tail);
    is.addAll(changes, head, isBatches.size() - tail);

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
