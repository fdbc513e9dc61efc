#pragma once

#include <functional>
#include <optional>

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

/// A touch that began on something: the one finger that holds it, where that finger went down and whether it has
/// since gone beyond the slop. Other fingers' moves and lifts are none of its business.
class Hold {
public:
    /// Begins the hold with `touch`, unless another finger holds already; tells whether it began. The holding finger
    /// itself can only go down again if its lift was kept from the holder, as while input was off: it begins anew.
    bool begin(const Touch& touch) {
        if (finger_ && finger_ != touch.id) return false;
        finger_ = touch.id;
        start_ = touch.position;
        isBeyondSlop_ = false;
        return true;
    }
    /// Whether `touch` is a move of the holding finger, which counts towards the slop.
    bool follows(const Touch& touch) {
        if (finger_ != touch.id) return false;
        isBeyondSlop_ = isBeyondSlop_ || engine::isBeyondSlop(start_, touch.position);
        return true;
    }
    /// Whether `touch` is the holding finger's lift, which ends the hold.
    bool ends(const Touch& touch) { return follows(touch) && (finger_.reset(), true); }
    /// Lets go without a lift, as when the finger is taken away or the thing held has gone.
    void release() { finger_.reset(); }

    bool isHeld() const { return finger_.has_value(); }
    Vec2 start() const { return start_; }
    bool isBeyondSlop() const { return isBeyondSlop_; }

private:
    std::optional<int> finger_;
    Vec2 start_;
    bool isBeyondSlop_ = false;
};

/// How a node takes touches, finger by finger.
struct TouchListener {
    std::function<bool(const Touch&)> began;  ///< Returns whether the node wants the rest of this touch.
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// The finger was taken away before its lift, as the game went to the background: what it held goes back.
    std::function<void(const Touch&)> cancelled;
    bool swallows = false;  ///< Whether a touch that it takes is kept from the listeners below.
};

}  // namespace engine
