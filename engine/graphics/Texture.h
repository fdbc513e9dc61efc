#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

/// A picture for the renderer. Its size is known at once; its pixels are made when it is first drawn.
class Texture {
public:
    /// The texture of a picture file, shared by all who ask for it. Empty if the file is missing or broken.
    static std::shared_ptr<Texture> load(const std::string& picture);
    /// One white pixel, for plain rectangles.
    static const std::shared_ptr<Texture>& white();
    /// Frees the loaded pictures that nothing holds any more.
    static void freeUnused();
    /// The graphics memory that all textures take now.
    static std::size_t bytesInUse();

    /// A texture with the pixels that `paint` returns, or, without `paint`, a blank one to render into.
    Texture(PixelSize pixels, std::function<Image()> paint);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    PixelSize pixels() const { return pixels_; }
    /// The size in design units.
    Vec2 size() const { return Vec2(pixels_.width, pixels_.height) / kPixelsPerUnit; }
    /// Makes this the texture that GL draws with, and returns its GL name.
    unsigned bind();

private:
    void upload();

    PixelSize pixels_;
    std::function<Image()> paint_;
    unsigned name_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace engine
