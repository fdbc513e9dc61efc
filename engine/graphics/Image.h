#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// A size in pixels.
struct PixelSize {
    bool operator==(const PixelSize&) const = default;

    int width = 0;
    int height = 0;
};

/// How many of a picture's pixels are wanted: half of them each way, or all.
enum class Detail { Half, Full };

/// Pixels in memory: four bytes each, R, G, B and A, the colour premultiplied, the top row first.
struct Image {
    /// The size of a PNG asset, read without decoding it; 0 by 0, and reported, if it is missing or broken.
    static PixelSize measure(const std::string& picture);
    /// Decodes a PNG asset; empty, and reported, if it is missing or broken. Safe from any thread.
    /// A picture of one colour comes as one pixel.
    static Image load(const std::string& picture, Detail detail = Detail::Full);

    /// The next mipmap: half as wide and high, rounded down, but at least one pixel.
    Image halved() const;
    /// The pixels of a rectangle of this image, counted from its upper left, with an inked share of their own.
    Image part(int x, int y, PixelSize partSize) const;
    /// Writes an opaque image as a PNG file. Throws std::runtime_error, with the reason, if it cannot.
    void save(const std::string& path) const;

    PixelSize size;
    std::vector<std::uint8_t> bytes;
    Rect inked{{0, 0}, {1, 1}};  ///< The share of the picture, from its lower left, outside which all is transparent.
    bool isOpaque = false;       ///< Whether every pixel is, as far as that is known.
};

/// The mipmaps of an image, finest first, down to one pixel; an empty image gives one transparent pixel.
std::vector<Image> mipmapsOf(Image image);
/// The sizes of the mipmaps that `mipmapsOf` makes of an image of `size`.
std::vector<PixelSize> mipmapSizes(PixelSize size);

}  // namespace engine
