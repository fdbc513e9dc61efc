#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/Frame.h"
#include "engine/graphics/RenderTarget.h"

namespace engine {

/// Copies of what a frame for the window draws in a box beneath the quads that change there. Where a box is drawn
/// again over the same layers, frame after frame, they are copied in from one picture instead of drawn one by one.
class StillLayers {
public:
    /// How to draw a box of a frame in a viewport.
    struct Plan {
        Rect box;                ///< To draw, in pixels of the viewport: the box asked for, or one around it.
        bool isCopied = false;   ///< Whether the box starts from the copy, or else is cleared.
        int copiedVertex = 0;    ///< Of the first quad after those that the copy holds.
        bool keepsCopy = false;  ///< Whether what is drawn up to firstVertex is then kept, by keep().
        int firstVertex = 0;     ///< Of the first quad after those that the copy holds, or will hold once kept.
        std::size_t copy = 0;    ///< Which copy.
    };

    /// How to draw `box` of `next`, a frame for the window alone, after `shown` was drawn.
    Plan plan(const Frame& shown, const Frame& next, const Rect& box);
    /// What to draw the planned box from: the copy's picture, with the bottom row first, and the share of it that the
    /// box shows.
    std::pair<Texture*, Rect> source(const Plan& plan);
    /// Keeps the planned box of what GL draws into from (x, y) of it, as its copy, which it leaves bound.
    void keep(const Plan& plan, int x, int y);
    /// Counts `drawn`, a frame for the window in `pass`, and lets go of the copies of layers that it no longer starts
    /// with, and of those that no recent frame drew from.
    void endFrame(const Frame& drawn, const Pass& pass);
    /// Lets go of every copy.
    void clear() { copies_.clear(); }

private:
    /// A quad as drawn, as the copy holds it.
    struct Layer {
        bool operator==(const Layer&) const;

        const Texture* texture = nullptr;
        int level = 0;
        bool blends = true;
        std::uint64_t stamp = 0;
        std::optional<Rect> clip;
        std::array<Vertex, 6> corners{};
    };
    struct Copy {
        std::unique_ptr<RenderTarget> pixels;
        Pass pass;
        Rect region;
        std::vector<Layer> layers;
        int lastFrame = 0;
    };

    std::vector<Copy> copies_;
    std::vector<Layer> planned_;  ///< What keep() is to keep.
    int frame_ = 0;
};

}  // namespace engine
