#pragma once

#include <cstdint>

namespace engine {

/// A point or a displacement in design units; y points up.
struct Vec2 {
    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    /// Multiplies axis by axis.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr bool operator==(const Vec2&) const = default;

    float x = 0;
    float y = 0;
};

/// An upright rectangle. Its edges belong to it.
struct Rect {
    constexpr bool operator==(const Rect&) const = default;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.x; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.y; }
    constexpr Vec2 centre() const { return origin + size / 2; }

    /// Whether a touch at `point` hits. A rectangle without area is never hit.
    constexpr bool contains(Vec2 point) const { return size.x > 0 && size.y > 0 && meets({point, {}}); }
    /// Whether the two share a point. A rectangle without area still meets one that holds it.
    constexpr bool meets(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }

    Vec2 origin;  ///< The lower-left corner.
    Vec2 size;
};

/// An 8-bit RGB colour.
struct Color {
    constexpr bool operator==(const Color&) const = default;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kYellow{255, 255, 0};

/// Pictures are baked at this many pixels per design unit.
inline constexpr int kPixelsPerUnit = 2;

}  // namespace engine
