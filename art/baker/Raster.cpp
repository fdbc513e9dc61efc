/*
 * Turns drawings into PNG bytes held in strings, and packs equal-sized pictures into sheets. An
 * SVG document goes from renderPng through paintPng to librsvg, which draws on a Cairo image;
 * encode then converts those pixels in place and hands them to libpng. For sheets, layOut has to
 * fix the grid of cells first; packPng then decodes each picture back to pixels, copies it into
 * its cell and encodes the whole.
 */
#include "art/baker/Raster.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <mutex>
#include <span>
#include <stdexcept>
#include <thread>

namespace art {
namespace {

using SvgHandle = Owned<RsvgHandle, g_object_unref>;

// Takes ownership of the error and frees it once the exception has copied its message. The error
// must not be null, so call this only after librsvg has reported a failure.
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
        // A fully clear premultiplied pixel is all zeros already, and its alpha cannot be divided
        // by.
        if (alpha == 0) continue;
        auto* bytes = reinterpret_cast<std::uint8_t*>(&pixel);
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = (word >> (16 - 8 * channel)) & 0xff;
            // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64)
            // / 128 = 128. The cap keeps a channel larger than its alpha from wrapping round in
            // its byte.
            bytes[channel] = alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
        }
        bytes[3] = alpha;
    }
}

/// Cairo's own PNG writer compresses hard, and would take most of the baking time.
std::string encodeRgba(const void* pixels, int width, int height) {
    png_image image{.version = PNG_IMAGE_VERSION, .format = PNG_FORMAT_RGBA, .flags = PNG_IMAGE_FLAG_FAST};
    image.width = width;
    image.height = height;
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto file = std::make_unique_for_overwrite<char[]>(length);
    if (!png_image_write_to_memory(&image, file.get(), &length, 0, pixels, 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return {file.get(), length};
}

std::string encode(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Cairo's rows of 32-bit pixels have no padding, so the image is one run of width x height
    // words. Afterwards they are no longer premultiplied, so nothing more may be drawn on the
    // surface.
    straighten({pixels, std::size_t(width) * height});
    return encodeRgba(pixels, width, height);
}

/// The straight R, G, B, A bytes of a PNG file.
std::vector<std::uint8_t> decode(const std::string& file, int width, int height) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) throw std::runtime_error(image.message);
    image.format = PNG_FORMAT_RGBA;
    if (int(image.width) != width || int(image.height) != height) {
        // png_image_finish_read would free the read state itself, so leaving before it means
        // freeing here. The width and height stay readable for the message.
        png_image_free(&image);
        throw std::runtime_error(cat("a picture of ", image.width, " x ", image.height, " pixels, not ", width, " x ",
                                     height, ", cannot go on its sheet"));
    }
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) throw std::runtime_error(image.message);
    return pixels;
}

}  // namespace

std::string paintPng(Size size, const std::function<void(cairo_t*)>& paint) {
    const Size pixels = size * engine::kPixelsPerUnit;
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::lround(pixels.x), std::lround(pixels.y)));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    cairo_scale(canvas.get(), engine::kPixelsPerUnit, engine::kPixelsPerUnit);
    paint(canvas.get());
    // Cairo keeps an error on the context, so one check after painting also catches a surface that
    // could not be created.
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

// Spreads the pictures evenly over the fewest sheets that hold them. Cells of 400 x 200 pixels
// allow 10 columns and 20 rows, so room is 200; 300 pictures then need 2 sheets of 150, each with
// ceil(sqrt(75)) = 9 columns and 17 rows. A count of zero gives no sheets.
std::vector<SheetLayout> layOut(Size size, int count) {
    constexpr int kLongestSide = 4096;
    constexpr int kMostLayers = 256;
    const int width = static_cast<int>(std::lround(size.x * engine::kPixelsPerUnit));
    const int height = static_cast<int>(std::lround(size.y * engine::kPixelsPerUnit));
    const int mostColumns = std::max(1, kLongestSide / width);
    const int mostRows = std::max(1, kLongestSide / height);
    const int room = std::min(kMostLayers, mostColumns * mostRows);
    const int sheets = (count + room - 1) / room;
    std::vector<SheetLayout> layouts;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        const int share = count / sheets + (sheet < count % sheets ? 1 : 0);
        // About square, within the longest side.
        int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(double(share) * height / width))), 1,
                                 std::min(share, mostColumns));
        // Tall cells can need more rows than fit: 71 cells of 100 x 1500 pixels first get 33
        // columns and so 3 rows, where 2 fit, and this widens the sheet to 36 columns. That stays
        // within mostColumns because a share never exceeds room.
        if ((share + columns - 1) / columns > mostRows) columns = (share + mostRows - 1) / mostRows;
        layouts.push_back({width, height, columns, share});
    }
    return layouts;
}

std::string packPng(const SheetLayout& layout, const std::vector<std::function<std::string()>>& pictures) {
    const int rows = (layout.count + layout.columns - 1) / layout.columns;
    const int width = layout.columns * layout.cellWidth;
    const std::size_t rowBytes = std::size_t{4} * layout.cellWidth;
    std::vector<std::uint8_t> sheet(std::size_t{4} * width * rows * layout.cellHeight);
    std::atomic<int> next = 0;
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto work = [&] {
        // Each cell is claimed by one worker, so no two write the same bytes of the sheet and the
        // copying needs no lock. The functions in pictures may run at the same time as one
        // another.
        for (int cell; (cell = next++) < layout.count;) {
            try {
                const std::vector<std::uint8_t> pixels = decode(pictures[cell](), layout.cellWidth, layout.cellHeight);
                const int left = cell % layout.columns * layout.cellWidth;
                const int top = cell / layout.columns * layout.cellHeight;
                for (int y = 0; y < layout.cellHeight; ++y) {
                    std::copy_n(pixels.begin() + rowBytes * y, rowBytes,
                                sheet.begin() + 4 * ((std::size_t(top) + y) * width + left));
                }
            } catch (...) {
                // An exception that left the thread would end the program. The remaining cells are
                // still made, and the last failure recorded is the one rethrown.
                const std::lock_guard lock(failureMutex);
                failure = std::current_exception();
            }
        }
    };
    {
        // The core count may be reported as 0, hence the minimum of one. The end of this block
        // joins the workers, so the sheet and the failure are final before they are read.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) worker = std::jthread(work);
    }
    if (failure) std::rethrow_exception(failure);
    return encodeRgba(sheet.data(), width, rows * layout.cellHeight);
}

void paintSvg(cairo_t* canvas, Size size, const Svg& drawing) {
    render(parse(document(size, drawing)), canvas, size);
}

}  // namespace art
