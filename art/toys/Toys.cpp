#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "art/baker/Raster.h"
#include "art/kit/Kit.h"
#include "art/toys/Families.h"

namespace art::toys {
namespace {

/// A square picture, and the square in its middle that the toy fills.
struct Frame {
    double side;
    double room;
};
/// Ten of them share the trader's half of the table, so a toy there leaves room round it for its neighbours.
constexpr Frame kOnTable{150, 124};
constexpr Frame kInPanel{116, 110};
constexpr Frame kOnTab{48, 44};

/// The box round everything that the drawing paints, found by painting it.
engine::Rect inkBox(const Svg& drawing) {
    constexpr int kSide = 256;
    constexpr Size kSheet{kSide, kSide};
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    paintSvg(canvas.get(), kSheet, place(kSheet / 2, drawing));
    cairo_surface_flush(surface.get());

    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    int left = kSide, top = kSide, right = 0, bottom = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (pixels[y * kSide + x] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0 || std::min(left, top) == 0 || std::max(right, bottom) == kSide) {
        throw std::runtime_error("the toy is empty or too large to measure");
    }
    return {Point{left, top} - kSheet / 2, {right - left, bottom - top}};
}

void addFitted(Catalog& catalog, const std::string& name, Frame frame, const Svg& drawing) {
    const Size size{frame.side, frame.side};
    catalog.painted(name, size, "toys", [=](cairo_t* canvas) {
        const engine::Rect ink = inkBox(drawing);
        const double scale = frame.room / std::max(ink.size.x, ink.size.y);
        paintSvg(canvas, size, place(size / 2, place(-ink.centre(), drawing), scale));
    });
}

/// Edged in white and ink like the first tab's pop-it, to stand out on a tab of either colour.
Svg sticker(const Svg& drawing) {
    constexpr int kCopies = 16;
    const auto edge = [&](const Color& color, double width) {
        Svg copies;
        for (const Point shift : regularCorners({}, width, kCopies)) copies += place(shift, drawing);
        return silhouette(color, copies);
    };
    return edge(kInk, 9) + edge(kWhite, 5) + drawing;
}

const Collection kToys([](Catalog& catalog) {
    int family = 0;
    for (const std::vector<Svg>& toys : {popIts(), keyRings(), spinners(), cubesAndSquishies()}) {
        ++family;
        int number = 0;
        for (const Svg& toy : toys) {
            ++number;
            addFitted(catalog, cat("toy_", family, "_obj_", number, ".png"), kOnTable, toy);
            addFitted(catalog, cat("toy_", family, "_pnl_obj_", number, ".png"), kInPanel, toy);
        }
    }
    // The first tab's pop-it is among the shared pictures, as the pop-it shop shows it too.
    addFitted(catalog, "obj_icon_2.png", kOnTab, sticker(keyRingEmblem()));
    addFitted(catalog, "obj_icon_3.png", kOnTab, sticker(spinnerEmblem()));
    addFitted(catalog, "obj_icon_4.png", kOnTab, sticker(cubeEmblem()));
});

}  // namespace
}  // namespace art::toys
