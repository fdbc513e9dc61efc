#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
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

/// Queues quads and commands, and hands them to GL in as few draw calls as their order allows.
class Renderer {
public:
    /// Clears the window to black and from now on shows `area` of the design space in `viewport` of its pixels.
    void beginWindow(const Rect& viewport, const Rect& area);
    /// Clears `target` to (0, 0, 0, `alpha`) and from now on shows `area` of the design space in it.
    void beginTarget(RenderTarget& target, const Rect& area, float alpha = 0);

    /// Queues a quad, unless nothing of it would be seen. The texture must live until the flush.
    void add(Texture& texture, const Affine& transform, const Quad& quad);
    /// Queues a function, which runs when everything queued before it has been drawn.
    void addCommand(std::function<void()> command);
    /// Cuts what is queued from now on to a rectangle of the design space, or lifts the cut.
    void setClip(std::optional<Rect> clip);

    /// Executes the queue.
    void flush();
    /// How many draw calls the last flush made.
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        std::array<std::uint8_t, 4> colour;
    };
    /// A run of vertices with one texture, or a command.
    struct Batch {
        Texture* texture = nullptr;
        int firstVertex = 0;
        int vertexCount = 0;
        std::function<void()> command;
    };

    void begin(RenderTarget* target, const Rect& viewport, const Rect& area, float alpha);
    void prepareGl();

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    Rect viewport_;
    Rect area_;
    int drawCalls_ = 0;
    bool isGlPrepared_ = false;
};

}  // namespace engine
