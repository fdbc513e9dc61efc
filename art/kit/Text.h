#pragma once

/// Words and emoji. Words become paths, so they can be measured, fitted and painted like any other shape.

#include <cairo.h>

#include "art/kit/Palette.h"

namespace art {

enum class Font {
    kRound,  ///< Dosis ExtraBold, the game's "Jellee-Roman.ttf".
    kPlain,  ///< Carlito Bold, the game's "calibrib.ttf".
};

struct TextStyle {
    double size = 40;    ///< The em, as a label's font size.
    Color outline = "";  ///< Of the outline and the lip below it, which add 0.1 and 0.07 em; none if empty.
    Paint paint = kWhite;
    double maxWidth = 0;  ///< If set, the text shrinks until it fits, outline included.
    Font font = Font::kRound;
};

/// One line of text with its capitals centred on `centre`: `text({0, 0}, "Play", {48, kGreen.dark})`.
Svg text(Point centre, const std::string& words, const TextStyle& style = {});
/// The outlines of that line, for treatments of your own.
Path textPath(Point centre, const std::string& words, double size, Font font = Font::kRound);
/// Its width without outline.
double textWidth(const std::string& words, double size, Font font = Font::kRound);

/// A colour emoji that fits a square of side `size`. It is embedded as a bitmap while the catalog is gathered, on
/// every run: for a large set use `Catalog::painted` with `paintEmoji`.
Svg emoji(Point centre, const std::string& character, double size);
/// The same on a Cairo canvas. Throws if the emoji font lacks the character.
void paintEmoji(cairo_t* canvas, Point centre, const std::string& character, double size);

}  // namespace art
