#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/WindowBuffers.h"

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

/// The window and its GL context. It shows the frame, a phone's screen, as large as fits without changing its shape,
/// and tells what its buffers hold as EGL tells it.
class View final : public WindowBuffers {
public:
    static constexpr PixelSize kDefaultFrame{540, 960};

    /// Sets the format of every view made from now on.
    static void setSurfaceFormat(const SurfaceFormat& format);

    /// Opens a window of the frame's size, or smaller if the display is.
    /// Throws std::runtime_error if there is no display or no OpenGL ES 3.
    explicit View(const std::string& title, PixelSize frame = kDefaultFrame);
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    ~View() override;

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
    /// Whether the window holds what it showed from one present to the next, as it was asked to where it can.
    bool keepsPixels() const override { return keepsPixels_; }
    /// Whether EGL tells the age of the buffer drawn into.
    bool tellsAge() const override { return tellsAge_; }
    /// The age that EGL tells, or 0.
    int age() const override;
    /// Whether EGL can be told what a swap changed.
    bool takesDamage() const override { return swapWithDamage_ != nullptr; }
    /// Shows what was drawn, telling EGL the boxes that changed where it can be told.
    void present(std::span<const Rect> damage) override;

private:
    Vec2 windowPixels() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool keepsPixels_ = false;
    bool tellsAge_ = false;
    void (*swapWithDamage_)() = nullptr;  ///< EGL's call, where it has one.
    PixelSize frame_;
    Vec2 design_;
};

}  // namespace engine
