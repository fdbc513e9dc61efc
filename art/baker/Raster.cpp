#include "art/baker/Raster.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace art {
namespace {

using SvgHandle = Owned<RsvgHandle, g_object_unref>;

[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(owned->message);
}

SvgHandle parse(const std::string& text) {
    GError* error = nullptr;
    SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle) fail(error);
    return handle;
}

void render(const SvgHandle& handle, cairo_t* canvas, Size size) {
    GError* error = nullptr;
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    if (!rsvg_handle_render_document(handle.get(), canvas, &viewport, &error)) fail(error);
}

/// Rewrites Cairo's premultiplied words as the straight R, G, B, A bytes that PNG stores.
void straighten(std::span<std::uint32_t> pixels) {
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t word = pixel;
        const std::uint32_t alpha = word >> 24;
        if (alpha == 0) continue;
        auto* bytes = reinterpret_cast<std::uint8_t*>(&pixel);
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = (word >> (16 - 8 * channel)) & 0xff;
            bytes[channel] = alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
        }
        bytes[3] = alpha;
    }
}

/// Cairo's own PNG writer compresses hard, and would take most of the baking time.
std::string encode(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    png_image image{.version = PNG_IMAGE_VERSION, .format = PNG_FORMAT_RGBA, .flags = PNG_IMAGE_FLAG_FAST};
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    straighten({pixels, std::size_t{image.width} * image.height});

    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto file = std::make_unique_for_overwrite<char[]>(length);
    if (!png_image_write_to_memory(&image, file.get(), &length, 0, pixels, 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return {file.get(), length};
}

}  // namespace

std::string paintPng(Size size, const std::function<void(cairo_t*)>& paint) {
    const Size pixels = size * engine::kPixelsPerUnit;
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::lround(pixels.x), std::lround(pixels.y)));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    cairo_scale(canvas.get(), engine::kPixelsPerUnit, engine::kPixelsPerUnit);
    paint(canvas.get());
    if (const cairo_status_t status = cairo_status(canvas.get())) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    return encode(surface.get());
}

std::string renderPng(const std::string& svgDocument) {
    const SvgHandle handle = parse(svgDocument);
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 || height <= 0) {
        throw std::runtime_error("the drawing has no width and height");
    }
    return paintPng({width, height}, [&](cairo_t* canvas) { render(handle, canvas, {width, height}); });
}

void paintSvg(cairo_t* canvas, Size size, const Svg& drawing) {
    render(parse(document(size, drawing)), canvas, size);
}

}  // namespace art
