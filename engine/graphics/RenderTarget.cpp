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
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.bind(), 0);
    texture_.restamp();
}

Image RenderTarget::read() {
    const auto [width, height] = texture_.pixels();
    const std::ptrdiff_t pitch = 4 * width;
    Image image{texture_.pixels(), std::vector<std::uint8_t>(pitch * height)};
    bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    const auto row = [&](int index) { return image.bytes.begin() + index * pitch; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return image;
}

std::array<std::uint8_t, 4> readBackPixel(int x, int y) {
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

}  // namespace engine
