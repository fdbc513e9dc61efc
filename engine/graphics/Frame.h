#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class RenderTarget;
class Texture;

/// A corner of a triangle: where it lands, from (-1, -1) to (1, 1) of what is drawn into, the share of the picture
/// there, with its top row at 0, the premultiplied colour, the layer for a picture of a sheet, and the quad's mipmap.
/// That is chosen once for all its pixels: the finest of which a pixel of the screen spans more than one texel, as GL
/// would choose it with a bias of half a level towards the finer. A picture smaller than its layer lies in its upper
/// left corner: `fit` is then its width and height in that mipmap and the layer's, and otherwise nothing.
struct Vertex {
    Vec2 position;
    Vec2 texel;
    std::array<std::uint8_t, 4> colour;
    std::int16_t layer = 0;
    std::int16_t level = 0;
    std::array<std::int16_t, 4> fit{};
};
// Frames are compared byte for byte, which holds only where no padding lies between the fields.
static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + 4 + 6 * sizeof(std::int16_t) && offsetof(Vertex, texel) == 8 &&
                  offsetof(Vertex, colour) == 16 && offsetof(Vertex, layer) == 20 && offsetof(Vertex, level) == 22 &&
                  offsetof(Vertex, fit) == 24,
              "a Vertex has no padding");

/// Binds a target, or the window, sets the viewport, in pixels from the lower left, and clears to (0, 0, 0, alpha).
struct Pass {
    bool operator==(const Pass&) const = default;

    RenderTarget* target = nullptr;
    Rect viewport;
    float alpha = 0;
};

/// The scissor box in pixels of what is drawn into, or none.
struct Clip {
    bool operator==(const Clip&) const = default;

    std::optional<Rect> box;
};

/// A run of a frame's vertices drawn with one texture, or a command.
struct Batch {
    /// The level of a batch whose quads have different mipmaps.
    static constexpr int kMixed = -1;

    Texture* texture = nullptr;
    int level = 0;            ///< Of all its quads, or kMixed.
    std::uint64_t stamp = 0;  ///< The texture's, as it was drawn.
    bool blends = true;       ///< Or covers what lies under it, as all its quads are opaque.
    int firstVertex = 0;
    int vertexCount = 0;
    std::variant<std::monostate, Pass, Clip, std::function<void()>> command;
};

/// What one flush draws, in order: passes, clips, functions, and the triangles of quads in batches, six vertices to a
/// quad. Valid while its textures live.
struct Frame {
    /// The vertices of a batch.
    std::span<const Vertex> verticesOf(const Batch& batch) const {
        return {vertices.data() + batch.firstVertex, static_cast<std::size_t>(batch.vertexCount)};
    }
    /// Whether it has a pass for the window.
    bool drawsWindow() const;
    /// Whether it has nothing but one pass for the window, and quads and clips in it.
    bool drawsWindowAlone() const;
    /// Whether it runs functions, which no comparison can see into.
    bool runsFunctions() const;

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace engine
