#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point or an offset, in points; y is up.
using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    Vec2 center() const { return {width / 2, height / 2}; }
    Vec2 topRight() const { return {width, height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin{0, 0};
    Size size;

    Rect() = default;
    Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    Rect(Number auto x, Number auto y, Number auto w, Number auto h) : origin(x, y), size(w, h) {}
    static Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    Vec2 center() const { return origin + size.center(); }

    /// The edges count as inside.
    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    /// Whether it lies whole inside the other; edges may meet.
    bool within(const Rect& outer) const;
    /// The smallest box that holds both.
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A rectangle of whole pixels, counted from the lower left corner.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int maxX() const { return x + width; }
    int maxY() const { return y + height; }
    long long area() const { return static_cast<long long>(width) * height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    /// Boxes that only touch do not overlap.
    bool overlaps(const PixelBox& other) const;
    /// The smallest box that holds both.
    PixelBox bounds(const PixelBox& other) const;
    /// Empty where they do not overlap.
    PixelBox intersection(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine translation(Vec2 offset) { return {.origin = offset}; }

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    /// A map that flattens the plane has no inverse: the result then sends every point far away.
    Affine inverse() const;
    bool operator==(const Affine&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

/// Red, green, blue and alpha, each from 0 to 1.
using ColorF = glm::vec4;

}  // namespace engine
