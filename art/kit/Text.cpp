/*
 * Turns words into SVG paths by laying them out with Pango and reading the glyph outlines back
 * from Cairo, so a finished picture needs no fonts for them. `text` fits the size with
 * `textWidth`, gets the letters from `textPath` and adds outline and lip. Emoji are bitmaps
 * instead: `paintEmoji` draws one and `emoji` embeds it as a PNG.
 */
#include "art/kit/Text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <stdexcept>

#include "art/baker/Raster.h"

namespace art {
namespace {

/// Text is laid out this large and scaled down, so that rounding to pixels does not show in its spacing.
constexpr double kLayoutEm = 1000;
/// The size of the emoji font's bitmaps.
constexpr double kEmojiEm = 109;
constexpr double kOutlineEms = 0.1;
constexpr double kLipEms = 0.07;

using Layout = Owned<PangoLayout, g_object_unref>;

Layout layOut(const std::string& words, const char* fontName, double em) {
    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(fontName));
    // An absolute size is in pixels rather than points, so the result does not depend on a screen
    // resolution.
    pango_font_description_set_absolute_size(font.get(), em * PANGO_SCALE);
    Layout layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), words.c_str(), -1);
    // Without this test Pango would draw a box in place of a character that no font has.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) throw std::runtime_error("no font draws " + words);
    return layout;
}

Layout layOut(const std::string& words, Font font) {
    return layOut(words, font == Font::kRound ? "Dosis Ultra-Bold" : "Carlito Bold", kLayoutEm);
}

engine::Rect inkOf(const Layout& layout) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    return {{ink.x, ink.y}, {ink.width, ink.height}};
}

Owned<cairo_path_t, cairo_path_destroy> outlinesOf(const Layout& layout) {
    // Cairo drops the glyphs that lie more than 10 em beyond the surface, even from a path.
    const int width = static_cast<int>(inkOf(layout).right()) + 1;
    // Nothing is painted here, so one row is enough; only the width matters. The 1 added to it
    // keeps the surface from being empty when the text has no ink.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, 1));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    pango_cairo_layout_path(canvas.get(), layout.get());
    return Owned<cairo_path_t, cairo_path_destroy>(cairo_copy_path(canvas.get()));
}

}  // namespace

Svg text(Point centre, const std::string& words, const TextStyle& style) {
    const bool outlined = !style.outline.empty();
    double size = style.size;
    if (style.maxWidth > 0) {
        // Widths grow in step with the size, so the width at size 1 gives the largest size that
        // fits. Outlined words 8 em wide in a limit of 410 get 410 / 8.2 = 50. Text is only ever
        // shrunk.
        size = std::min(size, style.maxWidth / (textWidth(words, 1, style.font) + (outlined ? 2 * kOutlineEms : 0)));
    }
    const Path letters = textPath(centre, words, size, style.font);
    if (!outlined) return fill(letters, style.paint);
    const Svg outline = grown(letters, style.outline, size * kOutlineEms);
    return place({0, size * kLipEms}, outline) + outline + fill(letters, style.paint);
}

Path textPath(Point centre, const std::string& words, double size, Font font) {
    const Layout layout = layOut(words, font);
    // Centred across by its own ink but vertically by a capital H, so words with and without tails
    // share a baseline for the same `centre`.
    const Point middle{inkOf(layout).centre().x, inkOf(layOut("H", font)).centre().y};
    const auto outlines = outlinesOf(layout);

    constexpr const char* kCommands[] = {"M", "L", "C", "Z"};  // In the order of cairo_path_data_type_t.
    Path path;
    // Each step is a header followed by its points, and `length` counts the header too: 2 for a
    // move or line, 4 for a curve, 1 for a close. Hence the points start at 1.
    for (int i = 0; i < outlines->num_data; i += outlines->data[i].header.length) {
        const cairo_path_data_t* step = &outlines->data[i];
        path += kCommands[step->header.type];
        for (int k = 1; k < step->header.length; ++k) {
            path += cat(centre + (Point{step[k].point.x, step[k].point.y} - middle) * (size / kLayoutEm), " ");
        }
    }
    // Cairo ends with a move, which would count towards the box that a gradient spans.
    return path.substr(0, path.rfind('Z') + 1);
}

double textWidth(const std::string& words, double size, Font font) {
    // Measures the ink alone: spaces at the ends do not count, nor does the outline, which `text`
    // adds itself.
    return inkOf(layOut(words, font)).size.x * size / kLayoutEm;
}

Svg emoji(Point centre, const std::string& character, double size) {
    const Size square{size, size};
    const std::string png = paintPng(square, [&](cairo_t* canvas) { paintEmoji(canvas, square / 2, character, size); });
    const Owned<gchar, g_free> encoded(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    return place(centre - square / 2, cat("<image width='", size, "' height='", size,
                                          "' xlink:href='data:image/png;base64,", encoded.get(), "'/>"));
}

void paintEmoji(cairo_t* canvas, Point centre, const std::string& character, double size) {
    const Layout layout = layOut(character, "Noto Color Emoji", kEmojiEm);
    const engine::Rect ink = inkOf(layout);
    // Drawn at its own size first: Cairo enlarges a picture more smoothly than it does a bitmap glyph.
    const Owned<cairo_surface_t, cairo_surface_destroy> bitmap(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ink.size.x, ink.size.y));
    const Owned<cairo_t, cairo_destroy> bitmapCanvas(cairo_create(bitmap.get()));
    // Moves the top-left corner of the ink to the bitmap's corner, since the bitmap is only as
    // large as the ink.
    cairo_move_to(bitmapCanvas.get(), -ink.origin.x, -ink.origin.y);
    pango_cairo_show_layout(bitmapCanvas.get(), layout.get());

    // The longer side gets `size`: ink of 120 x 100 at size 60 is scaled by 0.5 to 60 x 50.
    const double scale = size / std::max(ink.size.x, ink.size.y);
    cairo_save(canvas);
    cairo_translate(canvas, centre.x, centre.y);
    cairo_scale(canvas, scale, scale);
    cairo_set_source_surface(canvas, bitmap.get(), -ink.size.x / 2, -ink.size.y / 2);
    // The filter belongs to the source pattern, so it must be set after the source.
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BEST);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

}  // namespace art
