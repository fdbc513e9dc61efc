#include "engine/graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>

#include "engine/graphics/Surface.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

// A PNG file starts with its signature and a header chunk that holds the width and the height.
constexpr std::size_t kWidthOffset = 16;
constexpr std::size_t kHeightOffset = 20;
constexpr std::size_t kHeaderSize = 24;

int bigEndianAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return static_cast<int>(value);
}

/// The pixels of an RGBA surface, whose rows have no gaps between them.
std::span<std::uint32_t> pixelsOf(const Surface& surface) {
    return {static_cast<std::uint32_t*>(surface->pixels), static_cast<std::size_t>(surface->w) * surface->h};
}

Surface decode(const std::string& picture) {
    // Left to the first load, this would be a race between threads.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);
    Surface surface(IMG_Load(assetPath(picture).c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) reportBadAsset(picture, IMG_GetError());
    return surface;
}

void premultiply(std::span<std::uint32_t> pixels) {
    for (std::uint32_t& pixel : pixels) {
        auto* bytes = reinterpret_cast<std::uint8_t*>(&pixel);
        const unsigned alpha = bytes[3];
        if (alpha == 255 || pixel == 0) continue;
        for (int channel = 0; channel < 3; ++channel) bytes[channel] = (bytes[channel] * alpha + 127) / 255;
    }
}

Rect inkedShare(std::span<const std::uint32_t> pixels, PixelSize size) {
    // Filtering spreads the ink of a picture that is drawn small.
    constexpr int kSpread = 6;
    int left = size.width;
    int right = 0;
    int top = size.height;
    int bottom = 0;
    for (int y = 0; y < size.height; ++y) {
        const auto row = pixels.subspan(static_cast<std::size_t>(y) * size.width, size.width);
        const auto first = std::ranges::find_if(row, std::identity());
        if (first == row.end()) continue;
        left = std::min<int>(left, first - row.begin());
        right = std::max<int>(right, row.rend() - std::find_if(row.rbegin(), row.rend(), std::identity()));
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0) return {};
    const Vec2 pixel{1.0 / size.width, 1.0 / size.height};
    return {Vec2(left - kSpread, size.height - bottom - kSpread) * pixel,
            Vec2(right - left + 2 * kSpread, bottom - top + 2 * kSpread) * pixel};
}

/// The two neighbours in a row or column that a pixel of a mipmap lies between.
struct Tap {
    Tap(int index, int halfCount, int count) {
        const int place = static_cast<int>((2LL * index + 1) * count * kWhole / (2 * halfCount)) - kWhole / 2;
        first = place / kWhole;
        second = std::min(first + 1, count - 1);
        weight = place % kWhole;
    }

    /// Blends all four channels at once, each in a 16-bit lane.
    std::uint64_t blend(std::uint64_t a, std::uint64_t b, int rounding) const {
        return (a * (kWhole - weight) + b * weight + kLaneOnes * rounding) >> 8 & kLaneOnes * 0xff;
    }

    static constexpr int kWhole = 256;
    static constexpr std::uint64_t kLaneOnes = 0x0001'0001'0001'0001;
    int first;
    int second;
    unsigned weight;  ///< Of the second. Always a half, unless the count is odd.
};

std::uint64_t lanesAt(const std::uint8_t* row, int x) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + 4 * x, sizeof pixel);
    return (pixel | std::uint64_t{pixel} << 24) & Tap::kLaneOnes * 0xff;
}

/// The mipmap of an opaque picture is opaque, since its pixels are averages of opaque ones.
Image halve(const std::uint8_t* bytes, PixelSize size, const Rect& inked, bool isOpaque) {
    const PixelSize half{std::max(size.width / 2, 1), std::max(size.height / 2, 1)};
    Image image{half, std::vector<std::uint8_t>(std::size_t{4} * half.width * half.height), inked, isOpaque};
    std::vector<Tap> columns;
    for (int x = 0; x < half.width; ++x) columns.emplace_back(x, half.width, size.width);
    std::uint8_t* to = image.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        const Tap row(y, half.height, size.height);
        const std::uint8_t* upper = bytes + std::size_t{4} * size.width * row.first;
        const std::uint8_t* lower = bytes + std::size_t{4} * size.width * row.second;
        for (const Tap& column : columns) {
            // Halves go up across and down along, or each mipmap would be a little brighter than the last.
            const auto across = [&](const std::uint8_t* from) {
                return column.blend(lanesAt(from, column.first), lanesAt(from, column.second), Tap::kWhole / 2);
            };
            const std::uint64_t lanes = row.blend(across(upper), across(lower), Tap::kWhole / 2 - 1);
            const auto pixel = static_cast<std::uint32_t>(lanes | lanes >> 24);
            std::memcpy(to, &pixel, sizeof pixel);
            to += sizeof pixel;
        }
    }
    return image;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

PixelSize Image::measure(const std::string& picture) {
    const std::string header = readAsset(picture, kHeaderSize);
    if (header.size() < kHeaderSize || !header.starts_with("\x89PNG")) {
        reportBadAsset(picture, "not a PNG file");
        return {};
    }
    return {bigEndianAt(header, kWidthOffset), bigEndianAt(header, kHeightOffset)};
}

Image Image::load(const std::string& picture, Detail detail) {
    const Surface surface = decode(picture);
    if (!surface) return {};
    auto pixels = pixelsOf(surface);
    PixelSize size{surface->w, surface->h};
    const bool isFlat = std::ranges::equal(pixels.subspan(1), pixels.first(pixels.size() - 1));
    if (isFlat) {
        size = {1, 1};
        pixels = pixels.first(1);
    }
    premultiply(pixels);
    const Rect inked = inkedShare(pixels, size);
    const bool isOpaque = std::ranges::all_of(
        pixels, [](std::uint32_t pixel) { return reinterpret_cast<const std::uint8_t*>(&pixel)[3] == 255; });
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    if (detail == Detail::Half) return halve(bytes, size, inked, isOpaque);
    return {size, {bytes, bytes + std::size_t{4} * size.width * size.height}, inked, isOpaque};
}

Image Image::part(int x, int y, PixelSize partSize) const {
    Image image{partSize, std::vector<std::uint8_t>(std::size_t{4} * partSize.width * partSize.height)};
    const std::size_t rowBytes = std::size_t{4} * partSize.width;
    for (int row = 0; row < partSize.height; ++row) {
        const auto from = bytes.begin() + 4 * ((std::ptrdiff_t{y} + row) * size.width + x);
        std::copy(from, from + rowBytes, image.bytes.begin() + rowBytes * row);
    }
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.bytes.data());
    image.inked = inkedShare({pixels, std::size_t{1} * partSize.width * partSize.height}, partSize);
    return image;
}

Image Image::halved() const {
    return halve(bytes.data(), size, inked, isOpaque);
}

void Image::save(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), size.width,
                                                             size.height, 32, 4 * size.width, SDL_PIXELFORMAT_RGBA32));
    // SDL's own words for a file that cannot be written leave out the system's reason, which errno still holds.
    errno = 0;
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return;
    throw std::runtime_error("cannot write " + path + ": " + (errno != 0 ? std::strerror(errno) : SDL_GetError()));
}

// A software driver is many times slower at making these, and would make them on the engine's thread.
std::vector<Image> mipmapsOf(Image image) {
    std::vector<Image> levels;
    levels.push_back(image.bytes.empty() ? Image{{1, 1}, {0, 0, 0, 0}} : std::move(image));
    while (levels.back().size != PixelSize{1, 1}) levels.push_back(levels.back().halved());
    return levels;
}

std::vector<PixelSize> mipmapSizes(PixelSize size) {
    std::vector<PixelSize> levels{size};
    while (levels.back() != PixelSize{1, 1}) {
        levels.push_back({std::max(levels.back().width / 2, 1), std::max(levels.back().height / 2, 1)});
    }
    return levels;
}

}  // namespace engine
