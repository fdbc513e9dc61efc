#pragma once

#include <span>

#include "engine/base/Geometry.h"

namespace engine {

/// What the window's buffers hold from one present to the next, as the platform tells it, and the present itself.
class WindowBuffers {
public:
    virtual ~WindowBuffers() = default;

    /// Whether a present leaves the window's pixels as they were.
    virtual bool keepsPixels() const = 0;
    /// Whether the platform tells the age of the buffer that is drawn into.
    virtual bool tellsAge() const = 0;
    /// How many presents ago the buffer now drawn into was last shown; 0 if what it holds is unknown.
    virtual int age() const = 0;
    /// Whether a present can be told which boxes of the window changed.
    virtual bool takesDamage() const = 0;
    /// Shows what was drawn; `damage` is the boxes, in pixels from the window's lower left, that differ from the last
    /// present, and empty if all may.
    virtual void present(std::span<const Rect> damage) = 0;
};

}  // namespace engine
