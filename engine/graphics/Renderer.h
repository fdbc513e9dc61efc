#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/graphics/RenderTarget.h"

namespace engine {

/// A textured rectangle.
struct Quad {
    Rect area;                    ///< In the space of whoever draws it.
    Rect source{{0, 0}, {1, 1}};  ///< The share of the texture, from its lower left; a negative size mirrors it.
    Color tint = kWhite;
    std::uint8_t opacity = 255;
};

/// Queues quads and commands, and hands them to GL in as few draw calls as their order allows. A frame for the window
/// that would draw just what the last one drew is not drawn again, and one that differs from it in a few places is
/// drawn only there, over the last, which gives the pixels that a whole frame would. So the last frame is kept: by the
/// window, if it holds its pixels from one present to the next, or else in a picture of the renderer's own, which is
/// copied to the window.
class Renderer {
public:
    /// A corner of a triangle: where it lands, from (-1, -1) to (1, 1) of what is drawn into, the share of the
    /// texture there, with its top row at 0, the premultiplied colour, the layer for a picture of a sheet, and the
    /// quad's mipmap. That is chosen once for all its pixels: the finest of which a pixel of the screen spans more than
    /// one texel, as GL would choose it with a bias of half a level towards the finer.
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        std::array<std::uint8_t, 4> colour;
        std::int16_t layer = 0;
        std::int16_t level = 0;
    };
    /// Triangles that the last flush drew with one texture.
    struct DrawnBatch {
        const Texture* texture;
        std::span<const Vertex> vertices;
    };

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
    /// Has the next frame for the window drawn whole, as when the window has lost what it showed.
    void forgetShown() { shown_.reset(); }
    /// How many draw calls the last flush made.
    int drawCalls() const { return drawCalls_; }
    /// The boxes of the window's frame, x, y, width and height in pixels from the lower left of the frame, that the
    /// last flush drew; one box of the whole frame if it drew it whole, and none if it did not draw for the window.
    const std::vector<std::array<int, 4>>& redrawn() const { return redrawn_; }
    /// The window's last frame.
    Image shownPixels();
    /// Tells whether the window holds what it shows from one present to the next, so that a frame can be drawn over
    /// the last in it. The next frame is drawn whole.
    void setWindowKeepsPixels(bool keeps);
    /// What they drew, for tools that measure drawing; valid while those textures live and until the next flush.
    std::vector<DrawnBatch> lastDrawn() const;

private:
    /// Binds a target, or the window, sets the viewport and clears.
    struct Pass {
        bool operator==(const Pass&) const = default;

        RenderTarget* target = nullptr;
        std::array<int, 4> viewport{};
        float alpha = 0;
    };
    /// The scissor box in pixels, or none.
    struct Clip {
        bool operator==(const Clip&) const = default;

        std::optional<std::array<int, 4>> box;
    };
    /// A run of vertices with one texture, or a command.
    struct Batch {
        Texture* texture = nullptr;
        int level = 0;            ///< Of all its quads, or kMixed.
        std::uint64_t stamp = 0;  ///< The texture's, as it was drawn.
        bool blends = true;       ///< Or covers what lies under it, as all its quads are opaque.
        int firstVertex = 0;
        int vertexCount = 0;
        std::variant<std::monostate, Pass, Clip, std::function<void()>> command;
    };
    /// A frame as it went to the window.
    struct Shown {
        std::vector<Vertex> vertices;
        std::vector<Batch> batches;
    };
    using Box = std::array<int, 4>;

    void begin(RenderTarget* target, const Rect& viewport, const Rect& area, float alpha);
    bool isShown() const;
    std::optional<std::vector<Box>> changedBoxes() const;
    void execute(const std::optional<std::vector<Box>>& boxes);
    void drawWindowPass(std::span<Batch> batches, const Pass& pass, const std::optional<Box>& box, unsigned& inUse);
    void drawBatch(Batch& batch, int firstVertex, int vertexCount, unsigned& inUse);
    void prepareGl();
    void setBlending(bool blends);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Vertex> drawnVertices_;
    std::vector<Batch> drawnBatches_;
    std::optional<Shown> shown_;
    std::unique_ptr<RenderTarget> kept_;  ///< The window's last frame, unless the window keeps it.
    bool windowKeepsPixels_ = false;
    std::array<int, 4> shownViewport_{};
    std::vector<Box> redrawn_;
    Rect viewport_;
    Rect area_;
    static constexpr int kMixed = -1;

    int drawCalls_ = 0;
    bool isBlending_ = false;
    std::array<unsigned, 2> programs_{};  ///< For single pictures and for layers.
    std::array<int, 2> coarserUniforms_{-1, -1};
    bool isGlPrepared_ = false;
};

}  // namespace engine
