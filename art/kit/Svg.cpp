/*
 * Builds SVG as plain strings: path data, shapes that use it, and groups round other drawings.
 * Gradients, clips and filters go through `define`, which files their text in one shared, locked
 * table and returns a short reference. A drawing is therefore not complete until `document` looks
 * up its references and writes the definitions in front of it, in the same process that made them.
 */
#include "art/kit/Svg.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <numbers>
#include <set>
#include <stdexcept>

namespace art {
namespace {

// `definitionsFor` searches for this text and takes the digits right after it as the key, so it
// must agree with the ids that `define` writes.
constexpr std::string_view kReference = "url(#kit-";

/// Gradients, clips and filters by the digest of their text. A drawing holds only references to them, so drawings
/// stay plain strings and equal drawings stay equal whatever was drawn before.
struct Definitions {
    std::mutex mutex;
    std::map<std::string, Svg> byDigest;
};

Definitions& definitions() {
    // Created on first use, so a constant in another source file may make a gradient while the
    // program is still starting up.
    static Definitions all;
    return all;
}

std::string define(std::string_view tag, const std::string& attributes, const Svg& content) {
    const std::string key = digest(cat(tag, attributes, content));
    const std::lock_guard lock(definitions().mutex);
    definitions().byDigest.try_emplace(key,
                                       cat("<", tag, " id='kit-", key, "' ", attributes, ">", content, "</", tag, ">"));
    return cat(kReference, key, ")");
}

// The set writes each definition once and in sorted order, whatever the order of use. Only the
// drawing is searched, so a definition must not refer to another one. A key that was never defined
// makes `at` throw.
Svg definitionsFor(const Svg& drawing) {
    std::set<std::string> keys;
    for (auto at = drawing.find(kReference); at != Svg::npos; at = drawing.find(kReference, at + 1)) {
        keys.insert(drawing.substr(at + kReference.size(), kDigestLength));
    }
    Svg used;
    const std::lock_guard lock(definitions().mutex);
    for (const std::string& key : keys) used += definitions().byDigest.at(key);
    return used;
}

Svg group(std::string_view attribute, const std::string& value, const Svg& drawing) {
    return cat("<g ", attribute, "='", value, "'>", drawing, "</g>");
}

// The region is three times the drawing's box in each direction, and whatever a blur spreads
// beyond it is cut off. Filters work in linear RGB unless told otherwise, which would shift the
// colours.
Svg filtered(const Svg& steps, const Svg& drawing) {
    const std::string region = "x='-1' y='-1' width='3' height='3' color-interpolation-filters='sRGB'";
    return group("filter", define("filter", region, steps), drawing);
}

Svg stopElements(const std::vector<Stop>& stops) {
    Svg elements;
    for (const auto& [offset, color, opacity] : stops) {
        elements += cat("<stop offset='", offset, "' stop-color='", color, "' stop-opacity='", opacity, "'/>");
    }
    return elements;
}

int channel(const Color& color, int index) {
    if (color.size() != 7 || color[0] != '#') throw std::runtime_error("not a #rrggbb colour: " + color);
    return std::stoi(color.substr(1 + 2 * index, 2), nullptr, 16);
}

/// The point `reach` along the way, but never past its middle.
Point towards(Point from, Point to, double reach) {
    const Point way = to - from;
    // On a side 8 long, a reach of 10 stops at 4, where the curve of the next corner begins, so
    // the two never cross. If the points coincide, a positive reach divided by zero is infinite
    // and the half is taken, which gives `from`.
    return from + way * std::min(0.5, reach / std::hypot(way.x, way.y));
}

}  // namespace

void append(std::string& text, std::string_view words) {
    text += words;
}

// Four decimals hide the noise of float coordinates, so equal shapes give equal text and share a
// digest. `to_chars` ignores the locale and writes a point, never a decimal comma.
void append(std::string& text, double number) {
    char digits[32];
    // Adding zero turns -0 into 0.
    const double rounded = std::round(number * 10000) / 10000 + 0.0;
    text.append(digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::general, 9).ptr);
}

void append(std::string& text, Point point) {
    text += cat(point.x, " ", point.y);
}

Point polar(double radius, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {radius * std::sin(angle), -radius * std::cos(angle)};
}

Path circle(Point centre, double radius) {
    return ellipse(centre, {radius, radius});
}

Path ellipse(Point centre, Size radii) {
    const Point across{radii.x, 0};
    // Two half turns, because SVG draws nothing for an arc that ends where it starts. The last
    // flag, 1, makes them clockwise.
    const Path halfTurnTo = cat("A", radii, " 0 0 1 ");
    return cat("M", centre - across, halfTurnTo, centre + across, halfTurnTo, centre - across, "Z");
}

Path box(Point centre, Size size, double radius) {
    // A radius beyond half the shorter side is cut: 100 x 40 with radius 1000 gets 20, leaving
    // flat edges of 60 and 0, a pill.
    const double r = std::min<double>({radius, size.x / 2, size.y / 2});
    const Size flat = size - Size{2 * r, 2 * r};
    const auto corner = [r](int x, int y) { return cat("a", r, " ", r, " 0 0 1 ", Point{x * r, y * r}); };
    return cat("M", centre - size / 2 + Point{r, 0}, "h", flat.x, corner(1, 1), "v", flat.y, corner(-1, 1), "h",
               -flat.x, corner(-1, -1), "v", -flat.y, corner(1, -1), "Z");
}

// Keep the corners clockwise if the path is to be united with others. Under SVG's nonzero rule,
// opposite directions cancel out and leave a hole where the paths overlap.
Path polygon(const std::vector<Point>& corners) {
    Path path;
    for (const Point corner : corners) path += cat(path.empty() ? "M" : "L", corner);
    return path + "Z";
}

Path roundedPolygon(const std::vector<Point>& corners, double reach) {
    Path path;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point corner = corners[i];
        path += cat(i == 0 ? "M" : "L", towards(corner, corners[(i + count - 1) % count], reach), "Q", corner, " ",
                    towards(corner, corners[(i + 1) % count], reach));
    }
    return path + "Z";
}

std::vector<Point> regularCorners(Point centre, double radius, int count, double degrees) {
    std::vector<Point> corners;
    for (int i = 0; i < count; ++i) corners.push_back(centre + polar(radius, degrees + 360.0 * i / count));
    return corners;
}

std::vector<Point> starCorners(Point centre, double outer, double inner, int points) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) corners.push_back(centre + polar(i % 2 ? inner : outer, 180.0 * i / points));
    return corners;
}

Path heart(Point centre, double width) {
    const auto at = [&](double x, double y) { return cat(" ", centre + Point{x, y} * (width / 100)); };
    return cat("M", at(0, -29), "C", at(10, -53), at(50, -50), at(50, -15), "C", at(50, 10), at(22, 30), at(4, 43), "Q",
               at(0, 46), at(-4, 43), "C", at(-22, 30), at(-50, 10), at(-50, -15), "C", at(-50, -50), at(-10, -53),
               at(0, -29), "Z");
}

// Blends each channel by itself: black to white at 0.4 gives 102 each, "#666666". `share` must
// stay within 0 and 1 to keep the channels within a byte. Other forms of colour, names included,
// make `channel` throw.
Color mix(const Color& from, const Color& to, double share) {
    const auto blend = [&](int index) {
        return static_cast<unsigned char>(std::lround(std::lerp(channel(from, index), channel(to, index), share)));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", blend(0), blend(1), blend(2));
    return text;
}

Paint linear(const std::vector<Stop>& stops, Point from, Point to) {
    return define("linearGradient", cat("x1='", from.x, "' y1='", from.y, "' x2='", to.x, "' y2='", to.y, "'"),
                  stopElements(stops));
}

Paint radial(const std::vector<Stop>& stops, Point centre, double radius) {
    return define("radialGradient", cat("cx='", centre.x, "' cy='", centre.y, "' r='", radius, "'"),
                  stopElements(stops));
}

Svg fill(const Path& path, const Paint& paint, double opacity) {
    return cat("<path d='", path, "' fill='", paint, "' fill-opacity='", opacity, "'/>");
}

Svg stroke(const Path& path, const Paint& paint, double width, double opacity) {
    return cat("<path d='", path, "' fill='none' stroke='", paint, "' stroke-width='", width, "' stroke-opacity='",
               opacity, "' stroke-linecap='round' stroke-linejoin='round'/>");
}

Svg grown(const Path& path, const Paint& paint, double margin) {
    // A stroke is centred on its path, so it takes twice the margin to reach `margin` outside.
    return fill(path, paint) + (margin > 0 ? stroke(path, paint, 2 * margin) : "");
}

Svg place(Point where, const Svg& drawing, double scale, double degrees) {
    // SVG applies the rightmost step first, so `where` is neither scaled nor turned. With scale 2,
    // 90 degrees and `where` (10, 0), the point (1, 0) goes to (2, 0), (0, 2) and then (10, 2).
    return group("transform", cat("translate(", where, ") rotate(", degrees, ") scale(", scale, ")"), drawing);
}

Svg stretch(Size factors, const Svg& drawing) {
    return group("transform", cat("scale(", factors, ")"), drawing);
}

Svg twice(const Svg& drawing) {
    return drawing + stretch({-1, 1}, drawing);
}

Svg fade(double opacity, const Svg& drawing) {
    return group("opacity", cat(opacity), drawing);
}

Svg clip(const Path& path, const Svg& drawing) {
    return group("clip-path", define("clipPath", "", cat("<path d='", path, "'/>")), drawing);
}

Svg clipShifted(const Path& path, Point offset, const Svg& drawing) {
    // The inner move undoes the outer one, so the drawing stays put and only the clip shifts. The
    // path's text is unchanged, so all offsets share one clip definition.
    return place(offset, clip(path, place(-offset, drawing)));
}

Svg blur(double radius, const Svg& drawing) {
    return filtered(cat("<feGaussianBlur stdDeviation='", radius, "'/>"), drawing);
}

Svg shadow(const Svg& drawing, double depth) {
    // Spelled out because librsvg 2.54 drops an element that uses feDropShadow.
    return filtered(cat("<feGaussianBlur in='SourceAlpha' stdDeviation='", depth * 0.8, "'/><feOffset dy='", depth,
                        "'/><feColorMatrix values='0 0 0 0 .14 0 0 0 0 .06 0 0 0 0 .31 0 0 0 .35 0'/>"
                        "<feMerge><feMergeNode/><feMergeNode in='SourceGraphic'/></feMerge>"),
                    drawing);
}

Svg silhouette(const Color& color, const Svg& drawing) {
    return filtered(cat("<feFlood flood-color='", color, "'/><feComposite operator='in' in2='SourceAlpha'/>"), drawing);
}

Svg greyed(const Svg& drawing) {
    return filtered("<feColorMatrix type='saturate' values='0'/>", drawing);
}

std::string document(Size size, const Svg& drawing) {
    return cat("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='", size.x,
               "' height='", size.y, "'><defs>", definitionsFor(drawing), "</defs>", drawing, "</svg>");
}

std::string digest(std::string_view bytes) {
    // Passing the length lets the bytes contain zeros. SHA-1 has 40 hexadecimal digits, so
    // `kDigestLength` may not exceed that. GLib allocates the text, and it is freed once copied.
    gchar* sum = g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), static_cast<gssize>(bytes.size()));
    std::string digits(sum, kDigestLength);
    g_free(sum);
    return digits;
}

}  // namespace art
