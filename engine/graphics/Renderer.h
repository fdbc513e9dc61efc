#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/graphics/Frame.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/StillLayers.h"
#include "engine/graphics/WindowBuffers.h"

namespace engine {

/// A textured rectangle.
struct Quad {
    Rect area;                    ///< In the space of whoever draws it.
    Rect source{{0, 0}, {1, 1}};  ///< The share of the texture, from its lower left; a negative size mirrors it.
    Color tint = kWhite;
    std::uint8_t opacity = 255;
};

/// Queues quads and commands into a frame, and hands them to GL in as few draw calls as give the pixels of their order:
/// a quad is drawn with an earlier one of its texture where it meets no pixel of what is queued between them. A frame
/// for the window that would draw just what the last one drew is not drawn again, and one that differs from it in a few
/// places is drawn only there (`changedBoxes`), over the last, which gives the pixels that a whole frame would. So the
/// last frame is kept: by the window, if it holds its pixels from one present to the next; by the buffer drawn into, if
/// the window tells how many presents ago that was shown, which is then drawn over in the boxes of every change since
/// (`boxesSince`); or else in a picture of the renderer's own, which is copied to the window, and let go while frames
/// also draw into a target, as in a fade, and so are drawn whole straight into the window. A box drawn
/// again over layers that stay is drawn over a copy of them (`StillLayers`).
class Renderer {
public:
    /// Clears the window to black and from now on shows `area` of the design space in `viewport` of its pixels.
    void beginWindow(const Rect& viewport, const Rect& area);
    /// Clears `target` to (0, 0, 0, `alpha`) and from now on shows `area` of the design space in it.
    void beginTarget(RenderTarget& target, const Rect& area, float alpha = 0);

    /// Queues a quad, unless nothing of it would be seen. The texture must live until the flush.
    void add(Texture& texture, const Affine& transform, const Quad& quad);
    /// Queues a function, which runs when everything queued before it has been drawn. A frame with one is always drawn.
    void addCommand(std::function<void()> command);
    /// Cuts what is queued from now on to a rectangle of the design space, or lifts the cut.
    void setClip(std::optional<Rect> clip);

    /// Executes the queue, and tells whether it drew; it does not if it holds a frame for the window with the same
    /// passes, triangles, textures and colours as the last one drawn there, which the window still shows. A frame for
    /// the window that draws it alone is drawn only within the boxes about every quad that differs from the last one's,
    /// where it was or where it is, if they are less than most of it.
    bool flush();
    /// Shows the window's frame, telling the window what changed since the last present.
    void present();
    /// Has the next frame for the window drawn whole, as when the window has lost what it showed.
    void forgetShown() { shown_.reset(); }
    /// How many draw calls the last flush made.
    int drawCalls() const { return drawCalls_; }
    /// The boxes of the window's frame, in pixels from the lower left of the frame, that the last flush drew; one box
    /// of the whole frame if it drew it whole, and none if it did not draw for the window.
    const std::vector<Rect>& redrawn() const { return redrawn_; }
    /// How many of those boxes were drawn over a copy of the layers that stayed beneath them, not layer by layer.
    int copiedBoxes() const { return copiedBoxes_; }
    /// The window's last frame.
    Image shownPixels();
    /// Draws for a window whose buffers these are, or, without, as if it kept nothing. The next frame is drawn whole.
    void setWindowBuffers(WindowBuffers* buffers);
    /// What the last flush drew, in batches as it was queued, for tools that measure drawing; valid while its textures
    /// live, until the next flush.
    const Frame& lastFrame() const { return drawn_; }

private:
    void begin(RenderTarget* target, const Rect& viewport, const Rect& area, float alpha);
    bool drawsInWindow() const;
    std::optional<std::vector<Rect>> changedBoxes() const;
    std::optional<std::vector<Rect>> boxesOverBuffer(const std::optional<std::vector<Rect>>& change) const;
    void execute(const std::optional<std::vector<Rect>>& boxes);
    Rect drawWindowPass(std::span<Batch> batches, const Pass& pass, const std::optional<Rect>& box, unsigned& inUse);
    void drawQuads(std::span<Batch> batches, const std::optional<Rect>& box, Vec2 shift, int firstVertex, int endVertex,
                   unsigned& inUse);
    void drawBatch(Batch& batch, int firstVertex, int vertexCount, unsigned& inUse);
    void drawCopy(Texture& texture, const std::array<Vertex, 6>& quad, unsigned& inUse);
    void prepareGl();
    void describeVertices();
    void setBlending(bool blends);

    Frame queued_;
    Frame drawing_;       ///< What is being drawn of it.
    Frame shownDrawing_;  ///< The last frame shown, as it was drawn, while one is drawn over it in boxes.
    Frame drawn_;
    std::optional<Frame> shown_;          ///< The last frame that went to the window.
    std::unique_ptr<RenderTarget> kept_;  ///< The window's last frame, unless the window keeps it or it drew a target.
    WindowBuffers* buffers_ = nullptr;
    std::optional<std::vector<Rect>> windowChange_;  ///< Since the last present, or whole.
    bool isChangePending_ = false;                   ///< Whether a frame for the window was drawn since.
    std::deque<std::optional<std::vector<Rect>>>
        presented_;  ///< The changes that the last presents showed, latest first.
    StillLayers stillLayers_;
    Rect shownViewport_;
    std::vector<Rect> redrawn_;
    int copiedBoxes_ = 0;
    Rect viewport_;
    Rect area_;

    int drawCalls_ = 0;
    bool isBlending_ = false;
    std::array<unsigned, 2> programs_{};  ///< For single pictures and for layers.
    std::array<int, 2> coarserUniforms_{-1, -1};
    unsigned copyProgram_ = 0;     ///< For copies of layers, drawn a texel to a pixel.
    unsigned nearestSampler_ = 0;  ///< How they are sampled.
    unsigned buffer_ = 0;          ///< The frame's vertices.
    unsigned quadBuffer_ = 0;      ///< A quad's own, drawn outside the frame's.
    bool isGlPrepared_ = false;
};

}  // namespace engine
