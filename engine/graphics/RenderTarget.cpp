/*
 * Wraps a texture in a framebuffer made at the first bind, and turns GL's bottom-up rows into
 * top-first images on reading back.
 */
#include "engine/graphics/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

RenderTarget::~RenderTarget() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTarget::bind() {
    const bool isNew = framebuffer_ == 0;
    if (isNew) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The framebuffer object remembers its attachment, so later binds need not repeat this.
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.bind(), 0);
    // Frames are compared by their textures' stamps, so what is drawn after this bind must count
    // as a change.
    texture_.restamp();
}

Image RenderTarget::read() {
    bind();
    return readBack(0, 0, texture_.pixels());
}

void RenderTarget::showInWindow(int x, int y) {
    const auto [width, height] = texture_.pixels();
    bind();
    // `bind` set both the read and draw sides; moving only the latter leaves this picture as the
    // source.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image readBack(int x, int y, PixelSize size) {
    const auto [width, height] = size;
    const std::ptrdiff_t pitch = 4 * width;
    Image image{size, std::vector<std::uint8_t>(pitch * height)};
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    const auto row = [&](int index) { return image.bytes.begin() + index * pitch; };
    // Of 5 rows, 0 and 1 trade places with 4 and 3, and 2 stays.
    for (int line = 0; line < height / 2; ++line) std::swap_ranges(row(line), row(line + 1), row(height - 1 - line));
    return image;
}

std::array<std::uint8_t, 4> readBackPixel(int x, int y) {
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

}  // namespace engine
