/*
 * Lays a text out at once but paints it only when the texture needs its pixels. typeset measures
 * the lines and fixes the size; the function it gives the texture keeps its own copies of lines,
 * style and size, and paints from them again if the pixels were let go. Both steps take their
 * fonts from one map, so the measured widths match what is drawn.
 */
#include "engine/graphics/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/graphics/Surface.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

struct Line {
    std::string text;
    int width = 0;
};

int inPixels(float units) {
    return static_cast<int>(std::lround(units * kPixelsPerUnit));
}

/// Fonts stay open for good: a game uses a few dozen, and each keeps its rendered glyphs.
TTF_Font* openFont(const TextStyle& style, int outline) {
    static auto& fonts = *new std::map<std::tuple<std::string, int, bool, int>, TTF_Font*>;
    const int size = inPixels(style.size);
    if (size <= 0) return nullptr;
    // A reference to the map's own entry, so the assignment below fills it. A failed open leaves
    // it null, and the next call tries again.
    TTF_Font*& font = fonts[{style.font, size, style.bold, outline}];
    if (font) return font;

    if (!TTF_WasInit()) TTF_Init();
    font = TTF_OpenFont(assetPath(style.font).c_str(), size);
    if (!font) {
        reportBadAsset(style.font, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    if (style.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // The outline is a setting of the font itself, hence its place in the key: one font draws the
    // outline, another the fill.
    TTF_SetFontOutline(font, outline);
    return font;
}

// An empty line between others has width 0 but still takes its height; a newline at the end adds
// no line.
std::vector<Line> measureLines(const std::string& text, TTF_Font* font) {
    std::vector<Line> lines;
    std::istringstream stream(text);
    for (Line line; std::getline(stream, line.text); lines.push_back(line)) {
        TTF_SizeUTF8(font, line.text.c_str(), &line.width, nullptr);
    }
    return lines;
}

int indentFor(Alignment alignment, int spareWidth) {
    return alignment == Alignment::Left ? 0 : alignment == Alignment::Centre ? spareWidth / 2 : spareWidth;
}

void stamp(SDL_Surface* sheet, TTF_Font* font, const std::string& text, SDL_Color colour, int x, int y) {
    const Surface glyphs(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
    if (!glyphs) return;
    SDL_Rect place{x, y, 0, 0};
    SDL_BlitSurface(glyphs.get(), nullptr, sheet, &place);
}

Image paint(const std::vector<Line>& lines, const TextStyle& style, PixelSize size) {
    const int outline = inPixels(style.outline);
    TTF_Font* font = openFont(style, 0);
    // This format has its bytes in the order red, green, blue, alpha, as GL is handed them.
    const Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) return {};
    int y = 0;
    for (const Line& line : lines) {
        // With a sheet 100 wide, an outline of 2 and a centred line of 60, 36 are spare: the
        // outline starts at 18, the fill at 20.
        const int x = indentFor(style.alignment, size.width - 2 * outline - line.width);
        if (outline > 0) stamp(sheet.get(), openFont(style, outline), line.text, {0, 0, 0, 255}, x, y);
        stamp(sheet.get(), font, line.text, {255, 255, 255, 255}, x + outline, y + outline);
        y += TTF_FontHeight(font);
    }
    // Blending onto a clear sheet has already multiplied the colours by their alpha.
    const auto* pixels = static_cast<const std::uint8_t*>(sheet->pixels);
    return {size, {pixels, pixels + sheet->pitch * size.height}};
}

}  // namespace

std::shared_ptr<Texture> typeset(const std::string& text, const TextStyle& style) {
    TTF_Font* font = openFont(style, 0);
    if (!font || text.empty()) return std::make_shared<Texture>(PixelSize{}, [] { return Image{}; });

    const std::vector<Line> lines = measureLines(text, font);
    const int margins = 2 * inPixels(style.outline);
    // The text isn't empty here, so there is at least one line to take the widest of.
    const PixelSize size{std::ranges::max(lines, {}, &Line::width).width + margins,
                         TTF_FontHeight(font) * static_cast<int>(lines.size()) + margins};
    return std::make_shared<Texture>(size, [=] { return paint(lines, style, size); });
}

}  // namespace engine
