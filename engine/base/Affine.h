#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/base/Geometry.h"

namespace engine {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// Maps one coordinate space into another: where the two unit vectors and the origin land.
struct Affine {
    /// Scales, then turns clockwise by `degrees`, then moves to `origin`.
    static Affine of(Vec2 origin, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, origin};
        const float sine = std::sin(degrees * kRadiansPerDegree);
        const float cosine = std::cos(degrees * kRadiansPerDegree);
        return {Vec2(cosine, -sine) * scale.x, Vec2(sine, cosine) * scale.y, origin};
    }

    Vec2 applyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 apply(Vec2 point) const { return applyToDirection(point) + origin; }
    /// `inner` first, then this one.
    Affine operator*(const Affine& inner) const {
        return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.origin)};
    }

    /// The point that lands on `point`. A space squashed flat has none, and answers with one that hits nothing.
    Vec2 unapply(Vec2 point) const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) return {1e9f, 1e9f};
        const Vec2 offset = point - origin;
        return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / area;
    }

    /// Where the corners of `rect` land: lower left, lower right, upper left, upper right.
    std::array<Vec2, 4> corners(const Rect& rect) const {
        return {apply(rect.origin), apply({rect.right(), rect.bottom()}), apply({rect.left(), rect.top()}),
                apply(rect.origin + rect.size)};
    }

    /// The upright box round where `rect` lands.
    Rect bounds(const Rect& rect) const {
        const auto [a, b, c, d] = corners(rect);
        const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
        const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
        return {{left, bottom}, {right - left, top - bottom}};
    }

    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;
};

}  // namespace engine
