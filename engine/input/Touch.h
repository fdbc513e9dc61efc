#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {

enum class Key { Back = 6 };

/// How far a finger may wander, in design units, and still tap: a phone's 8 dp. Touch screens report small moves on
/// nearly every tap.
inline constexpr float kTouchSlop = 18;

/// Whether a finger that went down at `from` and is now at `to` has gone far enough to drag.
inline bool isBeyondSlop(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    return way.x * way.x + way.y * way.y > kTouchSlop * kTouchSlop;
}

/// One finger, in the design space of the window.
struct Touch {
    /// How far the finger has come since its previous event.
    Vec2 delta() const { return position - previous; }

    int id = 0;
    Vec2 position;
    Vec2 previous;
};

/// How a node takes touches, finger by finger.
struct TouchListener {
    std::function<bool(const Touch&)> began;  ///< Returns whether the node wants the rest of this touch.
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    bool swallows = false;  ///< Whether a touch that it takes is kept from the listeners below.
};

}  // namespace engine
