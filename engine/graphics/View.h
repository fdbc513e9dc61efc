#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"

struct SDL_Window;

namespace engine {

/// The bits per pixel that a drawing surface is asked to have.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

/// The window and its GL context. It shows the frame, a phone's screen, as large as fits without changing its shape.
class View {
public:
    static constexpr PixelSize kDefaultFrame{540, 960};

    /// Sets the format of every view made from now on.
    static void setSurfaceFormat(const SurfaceFormat& format);

    /// Opens a window of the frame's size, or smaller if the display is.
    /// Throws std::runtime_error if there is no display or no OpenGL ES 3.
    explicit View(const std::string& title, PixelSize frame = kDefaultFrame);
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    ~View();

    /// The size of the screen that the game is laid out for.
    PixelSize frameSize() const { return frame_; }
    void setFrameSize(PixelSize frame) { frame_ = frame; }

    /// The design space, which fits the frame exactly: each axis is stretched by its own factor.
    Vec2 designSize() const { return design_; }
    void setDesignSize(Vec2 size) { design_ = size; }

    /// The window's pixels that show the frame, counted from the lower left.
    Rect viewport() const;
    /// The design point under a point of the window, given as shares of its size from the upper left.
    Vec2 toDesign(Vec2 windowShare) const;
    /// Shows what was drawn.
    void present();
    /// Whether the window holds what it showed from one present to the next, as it was asked to where it can.
    bool keepsPixels() const { return keepsPixels_; }

private:
    Vec2 windowPixels() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool keepsPixels_ = false;
    PixelSize frame_;
    Vec2 design_;
};

}  // namespace engine
