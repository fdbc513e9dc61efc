#pragma once

/// The plain layer of the drawing kit: paths, paints and groups, all of them pieces of SVG text.
///
/// Lengths are design units. As in SVG, and unlike the game, y points DOWN; angles are degrees, clockwise. Things are
/// placed by their centre. Drawings are joined with `+`, later ones on top, and hand-written SVG mixes in freely.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace art {

using Point = engine::Vec2;
using Size = engine::Vec2;
using Svg = std::string;    ///< Any number of SVG elements.
using Path = std::string;   ///< SVG path data. `+` unites paths that run clockwise, as all those below do.
using Color = std::string;  ///< "#rrggbb".
using Paint = std::string;  ///< A colour or a gradient.

void append(std::string& text, std::string_view words);
void append(std::string& text, double number);
void append(std::string& text, Point point);

/// Joins texts, numbers and points ("x y"): `cat("toy_", 3, ".png")`, `cat("M", from, "L", to)`.
template <class... Pieces>
std::string cat(const Pieces&... pieces) {
    std::string text;
    (append(text, pieces), ...);
    return text;
}

/// The point `radius` from the origin, `degrees` clockwise from straight up.
Point polar(double radius, double degrees);

// Paths

Path circle(Point centre, double radius);
Path ellipse(Point centre, Size radii);
/// A rectangle. Corners are rounded by `radius`, at most into a pill.
Path box(Point centre, Size size, double radius = 0);
Path polygon(const std::vector<Point>& corners);
/// A polygon whose corners are rounded off from `reach` before each to `reach` after it.
Path roundedPolygon(const std::vector<Point>& corners, double reach);
/// The corners of a regular polygon, the first one `degrees` from straight up (30 gives a flat-topped hexagon).
std::vector<Point> regularCorners(Point centre, double radius, int count, double degrees = 0);
/// The corners of a star that points up.
std::vector<Point> starCorners(Point centre, double outer, double inner, int points = 5);
/// A heart `width` wide and 0.9 of that high.
Path heart(Point centre, double width);

// Paints

/// The colour `share` (0 to 1) of the way from one to the other.
Color mix(const Color& from, const Color& to, double share);

struct Stop {
    double offset;
    Color color;
    double opacity = 1;
};
/// A gradient over the box of whatever it paints: (0, 0) is its top-left corner, (1, 1) its bottom-right.
Paint linear(const std::vector<Stop>& stops, Point from = {0, 0}, Point to = {0, 1});
/// A round gradient, in the same measure.
Paint radial(const std::vector<Stop>& stops, Point centre = {0.5, 0.5}, double radius = 0.5);

// Drawing

Svg fill(const Path& path, const Paint& paint, double opacity = 1);
/// A line with round ends and joins.
Svg stroke(const Path& path, const Paint& paint, double width, double opacity = 1);
/// The path filled and grown by `margin` all round, which also rounds its corners.
Svg grown(const Path& path, const Paint& paint, double margin);

// Groups

/// Scales and turns the drawing about its origin, then moves that origin to `where`.
Svg place(Point where, const Svg& drawing, double scale = 1, double degrees = 0);
/// Scales each axis about the origin; {-1, 1} mirrors.
Svg stretch(Size factors, const Svg& drawing);
/// The drawing and its mirror image.
Svg twice(const Svg& drawing);
Svg fade(double opacity, const Svg& drawing);
/// Only what lies inside the path.
Svg clip(const Path& path, const Svg& drawing);
/// Only what lies inside the path moved by `offset`.
Svg clipShifted(const Path& path, Point offset, const Svg& drawing);
/// Filters cost a pass over the whole picture: filter a group once rather than each of its members.
Svg blur(double radius, const Svg& drawing);
/// The drawing over its soft shadow, which reaches about 3 `depth` below it and 2 `depth` to the sides.
Svg shadow(const Svg& drawing, double depth = 6);
/// The drawing's outline filled with one colour.
Svg silhouette(const Color& color, const Svg& drawing);
/// The drawing without its colours, for things locked or switched off.
Svg greyed(const Svg& drawing);

// For the baker

/// A whole SVG file: the drawing with the gradients, clips and filters that it refers to.
std::string document(Size size, const Svg& drawing);
/// A hash of the bytes, as `kDigestLength` hexadecimal digits.
std::string digest(std::string_view bytes);
inline constexpr std::size_t kDigestLength = 20;

}  // namespace art
