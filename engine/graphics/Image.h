#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A size in pixels.
struct PixelSize {
    bool operator==(const PixelSize&) const = default;

    int width = 0;
    int height = 0;
};

/// Pixels in memory: four bytes each, R, G, B and A, the colour premultiplied, the top row first.
struct Image {
    /// The size of a PNG asset, read without decoding it; 0 by 0, and reported, if it is missing or broken.
    static PixelSize measure(const std::string& picture);
    /// Decodes a PNG asset; empty, and reported, if it is missing or broken.
    static Image load(const std::string& picture);

    /// Writes an opaque image as a PNG file and tells whether that worked.
    bool save(const std::string& path) const;

    PixelSize size;
    std::vector<std::uint8_t> bytes;
};

}  // namespace engine
