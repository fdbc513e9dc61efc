#pragma once

#include <array>
#include <cstdint>

#include "engine/graphics/Texture.h"

namespace engine {

/// An offscreen picture that the renderer can draw into: 8-bit RGBA, without depth or stencil.
class RenderTarget {
public:
    explicit RenderTarget(PixelSize size) : texture_(size, nullptr) {}
    ~RenderTarget();

    /// What was drawn, with the bottom row first.
    Texture& texture() { return texture_; }
    /// Makes this the place that GL draws into.
    void bind();
    /// Reads the whole picture back.
    Image read();
    /// Copies the picture into the window's pixels from (x, y) of them, and leaves GL drawing into the window.
    void showInWindow(int x, int y);

private:
    Texture texture_;
    unsigned framebuffer_ = 0;
};

/// Reads `size` pixels from (x, y) of whatever is being drawn into, counted from the lower left, with the top row
/// first.
Image readBack(int x, int y, PixelSize size);
/// Reads one pixel (R, G, B, A) of whatever is being drawn into, counted from the lower left.
std::array<std::uint8_t, 4> readBackPixel(int x, int y);

}  // namespace engine
