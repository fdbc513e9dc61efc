#pragma once

#include <functional>
#include <optional>

#include "engine/base/Geometry.h"

namespace engine {

enum class Key { Back = 6 };

/// How far a finger may wander, in design units, and still tap: a phone's 8 dp. Touch screens report small moves on
/// nearly every tap.
inline constexpr float kTouchSlop = 18;

/// One finger, in the design space of the window.
struct Touch {
    /// How far the finger has come since its previous event.
    Vec2 delta() const { return position - previous; }

    int id = 0;
    Vec2 position;
    Vec2 previous;
};

/// Where a finger went down, and whether it has since gone far enough to drag.
class Stroke {
public:
    Stroke() = default;
    explicit Stroke(Vec2 start) : start_(start) {}

    /// Counts the finger's move to `position` towards the slop.
    void follow(Vec2 position) {
        const Vec2 way = position - start_;
        isBeyondSlop_ = isBeyondSlop_ || way.x * way.x + way.y * way.y > kTouchSlop * kTouchSlop;
    }

    Vec2 start() const { return start_; }
    bool isBeyondSlop() const { return isBeyondSlop_; }

private:
    Vec2 start_;
    bool isBeyondSlop_ = false;
};

/// A touch that began on something: the one finger that holds it, and its stroke. Other fingers' moves and lifts are
/// none of its business.
class Hold {
public:
    /// Begins the hold with `touch`, unless another finger holds already; tells whether it began. The holding finger
    /// itself can only go down again if its lift was kept from the holder, as while input was off: it begins anew.
    bool begin(const Touch& touch) {
        if (finger_ && finger_ != touch.id) return false;
        finger_ = touch.id;
        stroke_ = Stroke(touch.position);
        return true;
    }
    /// Whether `touch` is a move of the holding finger, which counts towards the slop.
    bool follows(const Touch& touch) {
        if (finger_ != touch.id) return false;
        stroke_.follow(touch.position);
        return true;
    }
    /// Whether `touch` is the holding finger's lift, which ends the hold.
    bool ends(const Touch& touch) { return follows(touch) && (finger_.reset(), true); }
    /// Lets go without a lift, as when the finger is taken away or the thing held has gone.
    void release() { finger_.reset(); }

    bool isHeld() const { return finger_.has_value(); }
    Vec2 start() const { return stroke_.start(); }
    bool isBeyondSlop() const { return stroke_.isBeyondSlop(); }

private:
    std::optional<int> finger_;
    Stroke stroke_;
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
