#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

/// A picture for the renderer. Its size is known at once; its pixels are made only once frames are drawn.
class Texture {
public:
    /// The texture of a picture file, shared by all who ask for it. Empty if the file is missing or broken.
    /// Holding a large one has it loaded ahead of its first use.
    static std::shared_ptr<Texture> load(const std::string& picture);
    /// One white pixel, for plain rectangles.
    static const std::shared_ptr<Texture>& white();
    /// Frees the loaded pictures that nothing holds any more.
    static void freeUnused();
    /// The graphics memory that all textures take now.
    static std::size_t bytesInUse();
    /// For each frame that is drawn, at so many pixels of the screen to a design unit: has other threads decode the
    /// large pictures that something holds, in the detail that shows, and hands one that is ready to GL.
    static void loadAhead(float screenPixelsPerUnit);
    /// Whether that has pictures under way.
    static bool isLoadingAhead();

    /// A texture with the pixels that `paint` returns, or, without `paint`, a blank one to render into.
    Texture(PixelSize pixels, std::function<Image()> paint);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    PixelSize pixels() const { return pixels_; }
    /// The size in design units.
    Vec2 size() const { return Vec2(pixels_.width, pixels_.height) / kPixelsPerUnit; }
    /// The share outside which all is transparent, as far as that is known yet.
    const Rect& inked() const { return inked_; }
    /// Makes this the texture that GL draws with, and returns its GL name.
    unsigned bind();

private:
    static void makeRoom();
    bool lacksPixels() const;
    void startDecoding();
    std::vector<Image> takeMipmaps();
    void upload();
    void release();

    PixelSize pixels_;
    std::function<Image()> paint_;
    std::string largePicture_;  ///< The file, if it is worth a thread.
    std::future<std::vector<Image>> decoding_;
    Detail detail_ = Detail::Full;  ///< Of what is being decoded, or else of what GL has.
    Rect inked_{{0, 0}, {1, 1}};
    unsigned name_ = 0;
    std::size_t bytes_ = 0;
    bool wasDrawn_ = false;  ///< In the last frame.
};

}  // namespace engine
