/*
 * Computes overlaps, unions and maps of boxes from their low and high corners, keeping no state
 * between calls. Sizes are expected not to be negative, as the corner comparisons take the origin
 * for the low corner.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {

bool Rect::contains(Vec2 point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    // Two spans meet when each starts no later than the other ends: 0 to 10 and 10 to 20 do.
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
           other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(origin, other.origin);
    const Vec2 high = glm::min(Vec2{maxX(), maxY()}, Vec2{other.maxX(), other.maxY()});
    // Boxes that lie apart give a size of zero, not a negative one: for 0 to 10 and 15 to 20 the
    // width is 0 at x 15.
    return {low, {std::max(high.x - low.x, 0.0F), std::max(high.y - low.y, 0.0F)}};
}

bool Rect::within(const Rect& outer) const {
    return outer.minX() <= minX() && maxX() <= outer.maxX() && outer.minY() <= minY() &&
           maxY() <= outer.maxY();
}

Rect Rect::united(const Rect& other) const {
    const Vec2 low = glm::min(origin, other.origin);
    const Vec2 high = glm::max(Vec2{maxX(), maxY()}, Vec2{other.maxX(), other.maxY()});
    return {low, {high.x - low.x, high.y - low.y}};
}

bool PixelBox::overlaps(const PixelBox& other) const {
    return x < other.maxX() && other.x < maxX() && y < other.maxY() && other.y < maxY();
}

PixelBox PixelBox::bounds(const PixelBox& other) const {
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

PixelBox PixelBox::intersection(const PixelBox& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    return {left, bottom, std::max(std::min(maxX(), other.maxX()) - left, 0),
            std::max(std::min(maxY(), other.maxY()) - bottom, 0)};
}

Rect Affine::operator()(const Rect& rect) const {
    // The mapped sides' absolute parts add up to the box: a quarter turn of 4 by 2 gives (0, 4) +
    // (2, 0), so 2 by 4.
    const Vec2 extent = glm::abs(xAxis * rect.size.width) + glm::abs(yAxis * rect.size.height);
    return Rect::around((*this)(rect.center()), {extent.x, extent.y});
}

Affine Affine::operator*(const Affine& inner) const {
    // Axes are directions and take no offset; only the inner origin is mapped as a point.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e9F;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Besides zero this rejects subnormal, infinite and NaN determinants, which would spoil the
    // division.
    if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
    const Affine turn{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // The offset comes off before the axes are undone. If a map doubles and then adds 10, 14
    // becomes 4 and then 2.
    return turn * translation(-origin);
}

}  // namespace engine
