#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/kit/Svg.h"

namespace art {

/// Owns an object of a C library, given the function that frees it.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// The PNG file of what `paint` draws on a clear canvas of `size` design units.
std::string paintPng(Size size, const std::function<void(cairo_t*)>& paint);

/// The PNG file of an SVG document. Throws if the document does not parse or has no size.
std::string renderPng(const std::string& svgDocument);

/// How pictures of one size lie on a sheet: `count` of them in rows from the upper left, `columns` to a row.
struct SheetLayout {
    int cellWidth = 0;  ///< In pixels.
    int cellHeight = 0;
    int columns = 0;
    int count = 0;
};

/// The sheets for `count` pictures of `size`. Each is at most 4096 pixels wide and high, as a phone's GL allows, and
/// holds at most 256 of them, the layers of a texture that it allows.
std::vector<SheetLayout> layOut(Size size, int count);

/// The PNG file of a sheet of the PNG files that `pictures` return, in order. Makes them on every core.
/// Throws if one is not of the layout's size.
std::string packPng(const SheetLayout& layout, const std::vector<std::function<std::string()>>& pictures);

/// Draws a drawing of the kit on a Cairo canvas of `size` design units, for pictures that mix the two.
void paintSvg(cairo_t* canvas, Size size, const Svg& drawing);

}  // namespace art
