#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "art/kit/Svg.h"

namespace art {

/// Owns an object of a C library, given the function that frees it.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// The PNG file of what `paint` draws on a clear canvas of `size` design units.
std::string paintPng(Size size, const std::function<void(cairo_t*)>& paint);

/// The PNG file of an SVG document. Throws if the document does not parse or has no size.
std::string renderPng(const std::string& svgDocument);

/// Draws a drawing of the kit on a Cairo canvas of `size` design units, for pictures that mix the two.
void paintSvg(cairo_t* canvas, Size size, const Svg& drawing);

}  // namespace art
