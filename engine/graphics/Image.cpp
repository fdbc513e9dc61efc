#include "engine/graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>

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

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Image imageOf(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};
    Image image{{surface->w, surface->h}};
    image.bytes.resize(std::size_t{4} * surface->w * surface->h);
    std::uint8_t* to = image.bytes.data();
    for (int row = 0; row < surface->h; ++row) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        for (const auto* end = from + 4 * surface->w; from != end; from += 4, to += 4) {
            const unsigned alpha = from[3];
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * alpha + 127) / 255;
            to[3] = alpha;
        }
    }
    return image;
}

PixelSize Image::measure(const std::string& picture) {
    const std::string header = readAsset(picture, kHeaderSize);
    if (header.size() < kHeaderSize || !header.starts_with("\x89PNG")) {
        reportBadAsset(picture, "not a PNG file");
        return {};
    }
    return {bigEndianAt(header, kWidthOffset), bigEndianAt(header, kHeightOffset)};
}

Image Image::load(const std::string& picture) {
    Surface surface(IMG_Load(assetPath(picture).c_str()));
    if (!surface) reportBadAsset(picture, IMG_GetError());
    return imageOf(std::move(surface));
}

bool Image::save(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), size.width,
                                                             size.height, 32, 4 * size.width, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
