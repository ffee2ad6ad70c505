#include "engine/widgets/NineSlice.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

using Cuts = std::array<float, 4>;

/// Where the three slices of one axis begin and end, the margins shrinking if they must.
Cuts cutsAlong(float length, float first, float last) {
    length = std::max(length, 0.0F);
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

Rect sliceAt(const Cuts& xs, const Cuts& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

/// Where along the source a point along the drawn slices lies.
float sourceOf(float at, const Cuts& drawn, const Cuts& source) {
    at = std::clamp(at, drawn.front(), drawn.back());
    int slice = 0;
    while (slice < 2 && at > drawn[slice + 1]) ++slice;
    const float length = drawn[slice + 1] - drawn[slice];
    const float share = length > 0 ? (at - drawn[slice]) / length : 0;
    return source[slice] + share * (source[slice + 1] - source[slice]);
}

/// Where along the drawn slices a point along the source is drawn: where it lies in a slice drawn with no
/// length, at that slice's start.
float drawnAt(float at, const Cuts& drawn, const Cuts& source) {
    int slice = 0;
    while (slice < 2 && at > source[slice + 1]) ++slice;
    const float length = source[slice + 1] - source[slice];
    const float share = length > 0 ? (at - source[slice]) / length : 0;
    return drawn[slice] + share * (drawn[slice + 1] - drawn[slice]);
}

}  // namespace

/// The cuts of the picture and of the node, along each axis.
struct NineSlice::Slices {
    Cuts sourceXs;
    Cuts sourceYs;
    Cuts xs;
    Cuts ys;
};

NineSlice* NineSlice::create(const std::string& path, Insets insets, Size size) {
    NineSlice* const slice = create(path);
    slice->setInsets(insets);
    slice->setContentSize(size);
    return slice;
}

NineSlice::NineSlice(const std::string& path) : NineSlice(SpriteFrame::whole(textures::require(path))) {}

NineSlice::NineSlice(SpriteFrame frame) : frame_(std::move(frame)) {
    const auto [width, height] = getPictureSize();
    insets_ = {width / 3, height / 3, width / 3, height / 3};
    setAnchorPoint(anchor::kCenter);
    setContentSize({width, height});
}

NineSlice::Slices NineSlice::slices() const {
    const Cuts sourceXs = cutsAlong(getPictureSize().width, insets_.left, insets_.right);
    const Cuts sourceYs = cutsAlong(getPictureSize().height, insets_.bottom, insets_.top);
    return {sourceXs, sourceYs, cutsAlong(width(), sourceXs[1], sourceXs[3] - sourceXs[2]),
            cutsAlong(height(), sourceYs[1], sourceYs[3] - sourceYs[2])};
}

Vec2 NineSlice::pictureAt(Vec2 point) const {
    const Slices cuts = slices();
    return {sourceOf(point.x, cuts.xs, cuts.sourceXs), sourceOf(point.y, cuts.ys, cuts.sourceYs)};
}

Rect NineSlice::opaqueBox() const {
    const Rect part = frame_.opaquePart();
    const Slices cuts = slices();
    const Vec2 low{drawnAt(part.minX(), cuts.xs, cuts.sourceXs),
                   drawnAt(part.minY(), cuts.ys, cuts.sourceYs)};
    const Vec2 high{drawnAt(part.maxX(), cuts.xs, cuts.sourceXs),
                    drawnAt(part.maxY(), cuts.ys, cuts.sourceYs)};
    return {low, {high.x - low.x, high.y - low.y}};
}

/// The points whose picture points `pictureAt` puts in the frame's solid part. Each axis maps its slices in
/// order, so that they lie between where the part's edges are drawn; drawn in a little, as far as rounding
/// takes them, and only where the picture points there are seen to lie inside.
Rect NineSlice::solidBox() const {
    const Rect solid = frame_.solidPart();
    if (solid.size.width <= 0 || solid.size.height <= 0) return {};
    const Slices cuts = slices();
    constexpr float kMargin = 1e-3F;
    const auto along = [](float from, float to, const Cuts& drawn, const Cuts& source) {
        std::pair<float, float> span{drawnAt(from, drawn, source) + kMargin,
                                     drawnAt(to, drawn, source) - kMargin};
        const bool inside = span.first <= span.second && sourceOf(span.first, drawn, source) >= from &&
                            sourceOf(span.second, drawn, source) <= to;
        return inside ? span : std::pair{0.0F, 0.0F};
    };
    const auto [left, right] = along(solid.minX(), solid.maxX(), cuts.xs, cuts.sourceXs);
    const auto [bottom, top] = along(solid.minY(), solid.maxY(), cuts.ys, cuts.sourceYs);
    return Rect{left, bottom, right - left, top - bottom}.intersection({{0, 0}, getContentSize()});
}

bool NineSlice::hidesAt(Vec2 point) const {
    return Rect{{0, 0}, getContentSize()}.contains(point) && frame_.hidesAt(pictureAt(point));
}

void NineSlice::draw(Canvas& canvas, const Pen& pen) {
    const auto [sourceXs, sourceYs, xs, ys] = slices();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            canvas.rect(pen, frame_.texture, sliceAt(xs, ys, column, row),
                        frame_.uvOf(sliceAt(sourceXs, sourceYs, column, row)));
        }
    }
}

}  // namespace engine
