#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/Frame.h"

namespace engine {

/// What a frame for the window must draw for `next` to show where `shown` is shown: no boxes if the two draw the same,
/// none (`nullopt`) if it must be drawn whole, or the boxes, in pixels of its viewport from the lower left, about every
/// quad that differs from the other frame's, where it was or where it is. Frames that draw anything but the window, or
/// run functions, are drawn again whole unless they are the same.
std::optional<std::vector<Rect>> changedBoxes(const Frame& shown, const Frame& next);
/// What a frame must draw over the one shown so many frames before it, from what each frame since changed, the latest
/// first, as `changedBoxes` told it: their boxes joined, or none (`nullopt`) if one of them was drawn whole or they
/// cover most of a viewport of `size`.
std::optional<std::vector<Rect>> boxesSince(std::span<const std::optional<std::vector<Rect>>> changes, Vec2 size);
/// Whether two frames draw the same passes, triangles, textures, stamps and colours.
bool isSameFrame(const Frame& one, const Frame& other);
/// Where the six corners of a quad may colour pixels of a viewport of `width` x `height`, with a pixel to spare on
/// each side; empty if nowhere.
Rect boxOfQuad(const Vertex* corners, int width, int height);
/// The smallest box around both.
Rect around(const Rect& one, const Rect& other);
/// The pixels of both, or an empty box.
Rect overlap(const Rect& one, const Rect& other);
/// Whether two boxes have pixels in common.
bool overlaps(const Rect& one, const Rect& other);

}  // namespace engine
