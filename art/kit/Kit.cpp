/*
 * Composes the shared pieces of the art as SVG text, typically drawn round the origin in fixed
 * units and then scaled and moved by a last `place`. `plastic` does the common work of lip,
 * outline and face, and buttons, boards, ribbons, coins and stars add their own highlights to it.
 * Later text lies on top, so the order of a sum is the order of its layers.
 */
#include "art/kit/Kit.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

/// The face gradient with a band of shine over its upper part. It is opaque and meets the face seamlessly below.
Paint glossPaint(const Tone& tone) {
    constexpr double kEdge = 0.4;
    // `Tone::face` reaches the base colour at 0.7, so at 0.4 it has gone 0.4 / 0.7, or 57%, of the
    // way. Using that colour here makes the two paints equal from 0.4 down. The 0.7 must follow
    // the one in `Tone::face`.
    const Color atEdge = mix(tone.light, tone.base, kEdge / 0.7);
    return linear({{0, mix(tone.light, kWhite, 0.6)},
                   {kEdge - 0.06, mix(atEdge, kWhite, 0.14)},
                   {kEdge, atEdge},
                   {0.7, tone.base}});
}

/// A button's contents in a row round the origin, as large as fits `room`.
Svg buttonRow(Size room, const ButtonStyle& style) {
    constexpr double kCell = 100;
    constexpr double kGap = 14;
    constexpr double kCaptionSize = 88;
    Svg row;
    // Starts one gap short, because `add` puts a gap before the first item too. With a video mark
    // and an icon, the mark is centred at 55, the icon at 110 + 14 + 50 = 174, and the width ends
    // at 224.
    double width = -kGap;
    const auto add = [&](double itemWidth, const Svg& item) {
        row += place({width + kGap + itemWidth / 2, 0}, item);
        width += kGap + itemWidth;
    };
    if (style.video) add(kCell * 1.1, videoMark({}, kCell * 1.1, style.tone));
    if (style.icon != Icon::kNone) add(kCell, icon({}, style.icon, kCell, style.tone.dark));
    if (!style.caption.empty()) {
        add(textWidth(style.caption, kCaptionSize) + kGap,
            text({0, -2}, style.caption, {kCaptionSize, style.tone.dark}));
    }
    if (!style.art.empty()) add(kCell, style.art);
    // With no items the width is still -14, which would give a negative scale.
    if (row.empty()) return row;
    return place({}, place({-width / 2, 0}, row), std::min(room.x / width, room.y / kCell));
}

}  // namespace

// The lip is the outline's shape again, lower down and underneath. A piece therefore reaches 3
// past its path at the sides and 3 + 6 = 9 below it with the default finish.
Svg plastic(const Path& path, const Tone& tone, const Finish& finish) {
    const Svg edge = grown(path, tone.dark, finish.outline);
    Svg piece = place({0, finish.lip}, edge) + edge + fill(path, tone.face());
    if (finish.gloss <= 0) return piece;
    // Shifted copies of the shape inset the shine without tracing the seams of a union, as a stroke would.
    Svg shine = fill(path, glossPaint(tone));
    // What stays is the overlap of all three shifted copies. A gloss of 5 shifts by (5, 3), (-5,
    // 3) and (0, 5), so a box loses 5 at the left, right and top. The bottom is not inset, which
    // does not show because the gloss equals the face there.
    for (const Point shift : {Point{1, 0.6}, Point{-1, 0.6}, Point{0, 1}}) {
        shine = clipShifted(path, shift * finish.gloss, shine);
    }
    return piece + shine;
}

Svg glint(Point centre, double radius) {
    return place(centre + Point{-0.3, -0.48} * radius, fill(ellipse({}, {0.34, 0.18}), kWhite, 0.8), radius, -28);
}

Svg ball(Point centre, double radius, const Tone& tone) {
    return fill(circle(centre, radius), tone.dark) + fill(circle(centre, radius * 0.92), tone.dome()) +
           glint(centre, radius * 0.92);
}

Svg bubble(Point centre, double radius, const Tone& tone, bool popped) {
    const Svg rim = fill(circle({0, 1}, 37), tone.light, 0.7);
    const Point middle{0, -1};
    const Svg dimple = fill(circle(middle, 35.5), tone.dark) + fill(circle(middle, 32.5), tone.hollow());
    return place(centre, rim + (popped ? dimple : ball(middle, 35.5, tone)), radius / 38);
}

Svg button(Point centre, Size size, const ButtonStyle& style) {
    // Lip, outline and shadow grow with the button up to a point; larger ones would look swollen.
    const double unit = std::min({size.x, size.y, 130.0f}) / 100;
    // The margin and the upward shift make room for outline, lip and shadow. At 200 x 100 the unit
    // is 1 and the face runs from -45 to 34; outline and lip take it to 42.5, and the shadow's
    // reach of about 3 x 2.5 ends at the edge, 50.
    const Size face = size - Size{14, 21} * unit;
    const Point middle{0, -5.5 * unit};
    const double shortSide = std::min(face.x, face.y);
    const double radius = std::min(style.radius > 0 ? style.radius : shortSide * 0.38, shortSide / 2);
    // A round button is a true circle.
    const bool isDisc = style.radius >= kRound && size.x == size.y;
    // The face of a square button is wider than high, 86 x 79 for 100 x 100, so a fully rounded
    // box would come out oblong. The circle's radius is 39.5 + 1 = 40.5.
    const Path shape = isDisc ? circle(middle, face.y / 2 + unit) : box(middle, face, radius);

    const Tone& tone = style.tone;
    const Svg body = shadow(plastic(shape, tone, {6 * unit, 2.5 * unit, 0}), 2.5 * unit);
    const Size shineSize{face.x - radius * (isDisc ? 0.9 : 1), shortSide * 0.28};
    const Point shineCentre = middle + Point{0, (shineSize.y - face.y) / 2 + 4.5 * unit};
    const Path shine = isDisc ? ellipse(shineCentre, shineSize / 2) : box(shineCentre, shineSize, radius * 0.7);
    const Size room{face.x - shortSide * 0.36, face.y * (isDisc ? 0.64 : 0.7)};
    return place(centre, body + fill(shine, kWhite, 0.4) + place(middle, buttonRow(room, style)));
}

void addButton(Catalog& catalog, const std::string& name, Size size, const ButtonStyle& style, Size padding) {
    catalog.centred(name, size, button({}, size - padding * 2, style));
}

Svg panel(Point centre, Size size, const Tone& frame, const Paint& inside) {
    const Size outer = size - Size{24, 36};
    const Point middle{0, -10};
    const double radius = std::min(48.0, std::min(outer.x, outer.y) * 0.3);
    const Path well = box(middle, outer - Size{32, 32}, radius - 13);
    const Svg board = plastic(box(middle, outer, radius), frame, {10, 3, 0});
    // The clip keeps the inner half of the stroke, 5 wide. Moved down by 3, it shows 8 at the top
    // and 2 at the bottom, which makes the well look sunken.
    const Svg wellShade = clip(well, place({0, 3}, stroke(well, frame.dark, 10, 0.12)));
    return place(centre, shadow(board, 5) + grown(well, frame.dark, 2) + fill(well, inside) + wellShade);
}

Svg ribbon(Point centre, Size size, const std::string& title, const Tone& tone) {
    // Drawn 100 high and scaled.
    const double scale = size.y / 100;
    // For 600 x 120 the scale is 1.2, so `end` is 500 / 2 - 6 = 244 and `bandEnd` is 204. Extra
    // width goes into the band; the tails keep their size.
    const double end = size.x / scale / 2 - 6;
    const double bandEnd = end - 40;
    const Path tailShape =
        roundedPolygon({{bandEnd - 30, -20}, {end, -20}, {end - 20, 10}, {end, 40}, {bandEnd - 30, 40}}, 6);
    const Tone shaded{tone.base, mix(tone.base, tone.dark, 0.4), tone.dark};
    const Svg tail = plastic(tailShape, shaded, {3, 2.5, 0}) +
                     fill(polygon({{bandEnd - 31, 20}, {bandEnd, 26}, {bandEnd - 31, 42}}), tone.dark);
    const Svg band = plastic(box({0, -11}, {2 * bandEnd, 72}, 18), tone, {5, 2.5, 0}) +
                     fill(box({0, -32}, {2 * bandEnd - 24, 20}, 10), kWhite, 0.35);
    const Svg words = title.empty() ? "" : text({0, -13}, title, {50, tone.dark, kWhite, 2 * bandEnd - 36});
    return place(centre, twice(tail) + band + words, scale);
}

Svg counterPill(Point centre, Size size, const Tone& tone) {
    return plastic(box(centre - Point{0, 1.5}, size - Size{4, 7}, kRound), tone, {3, 2, 0});
}

Svg coin(Point centre, double radius) {
    const Svg disc = plastic(circle({0, -2}, 45), kYellow, {4, 3, 0}) + fill(circle({0, -2}, 34), kYellow.dark, 0.6) +
                     fill(circle({0, -1}, 31), kYellow.base);
    const Svg shine = stroke(cat("M", polar(39, -70), "A39 39 0 0 1 ", polar(39, -25)), kWhite, 4.5, 0.85);
    return place(centre, disc + star({0, -2}, 27, kOrange) + place({0, -2}, shine), radius / 50);
}

Svg gem(Point centre, double radius, const Tone& tone) {
    const Path outline = roundedPolygon({{-27, -36}, {27, -36}, {48, -9}, {0, 44}, {-48, -9}}, 5);
    // The facets repeat the outline's corners without the rounding and are clipped to it, so the
    // two sets of numbers must change together.
    const Svg facets = fill("M-27-36H27L48-9H-48Z", tone.light) + fill("M0-36L20-9H-20Z", kWhite, 0.55) +
                       fill("M-27-36L-20-9H-48Z", kWhite, 0.4) + fill("M27-36L48-9H20Z", tone.base, 0.6) +
                       fill("M-20-9H20L0 44Z", tone.light, 0.55) + fill("M20-9H48L0 44Z", tone.dark, 0.45);
    return place(
        centre,
        grown(outline, tone.dark, 3.5) + fill(outline, tone.base) + clip(outline, facets) + sparkle({-22, -20}, 12),
        radius / 50);
}

Svg star(Point centre, double radius, const Tone& tone) {
    const Path shape = roundedPolygon(starCorners({0, 2}, 53, 27), 10);
    return place(centre, plastic(shape, tone, {4, 3, 0}) + glint({-3, 2}, 24), radius / 50);
}

Svg sparkle(Point centre, double radius, const Color& color) {
    return place(centre, fill("M0-50Q7-7 50 0Q7 7 0 50Q-7 7-50 0Q-7-7 0-50Z", color), radius / 50);
}

Svg videoMark(Point centre, double width, const Tone& below) {
    return icon(centre, Icon::kVideo, width, below.dark);
}

Svg smile(Point centre, double width) {
    Svg features = fill("M-13 8Q0 12 13 8Q12 26 0 26T-13 8Z", kInk) + fill(ellipse({0, 21}, {6.5, 4}), kRed.light);
    // The white glints sit 2.5 to the left in both eyes, so the face is not symmetrical and
    // `twice` would put one on the wrong side.
    for (const int side : {-1, 1}) {
        features += fill(ellipse({side * 25, -8}, {8, 10.5}), kInk) +
                    fill(circle({side * 25 - 2.5, -12}, 3.4), kWhite) +
                    fill(ellipse({side * 39, 10}, {10, 6.5}), kPink.base, 0.55);
    }
    return place(centre, features, width / 100);
}

Svg hand(Point tip, double length) {
    const Path glove =
        "M-8 10A8 8 0 0 1 8 10V36C10 29 21 30 21 38C24 33 34 35 34 43C38 39 46 42 46 49V61C46 72 40 76 38 84H2"
        "C-2 76-12 71-25 53C-30 45-20 38-14 46L-8 53Z";
    const Tone gloveTone{kWhite, kSnow.base, kInk};
    const Svg creases = stroke("M8 36V48M21 38V50M34 43V52", kInk, 2.2);
    const Svg cuff = plastic(box({20, 88}, {46, 15}, 7), {kBlue.light, kBlue.base, kInk}, {1, 2.5, 2});
    return place(tip, plastic(glove, gloveTone, {1, 2.5, 0}) + creases + cuff, length / 100);
}

Svg backdrop(Size size, const Color& top, const Color& bottom, double decorOpacity) {
    Svg decor;
    int index = 0;
    for (const Point spot : scatter(size, static_cast<int>(size.x * size.y / 30000))) {
        // The remainder is taken before the sum, so radii stay between 14 and 53 and look mixed:
        // 14, 31, 48, 25.
        const double radius = 14 + index * 17 % 40;
        decor += index++ % 4 == 1 ? sparkle(spot, 10 + radius / 3) : fill(circle(spot, radius), kWhite);
    }
    return fill(box(size / 2, size), linear({{0, top}, {1, bottom}})) + fade(decorOpacity, decor);
}

Svg glow(Point centre, double radius, const Color& color, double opacity) {
    return fill(circle(centre, radius), radial({{0, color}, {0.35, color, 0.65}, {0.7, color, 0.18}, {1, color, 0}}),
                opacity);
}

Svg rays(Point centre, double radius, const Color& color, double opacity, int count) {
    Path beams;
    const double step = 360.0 / count;
    for (int i = 0; i < count; ++i) {
        beams += polygon({{}, polar(2 * radius, (i - 0.25) * step), polar(2 * radius, (i + 0.25) * step)});
    }
    const Paint light = radial({{0, color}, {0.45, color, 0.7}, {1, color, 0}});
    // The light is painted on the circle and then clipped. A gradient spans whatever it paints, so
    // filling the beams directly would stretch it to their corners at twice the radius.
    return place(centre, clip(beams, fill(circle({}, radius), light, opacity)));
}

std::vector<Point> scatter(Size size, int count) {
    // Multiples of these two irrational steps never line up or bunch.
    constexpr double kStepX = 0.7548776662;
    constexpr double kStepY = 0.5698402910;
    std::vector<Point> spots;
    // Counting from 1 avoids a point in the corner. On 1000 x 500 the first two are about (755,
    // 285) and (510, 70). A larger `count` leaves the earlier points where they were.
    for (int i = 1; i <= count; ++i) spots.push_back(size * Point{std::fmod(i * kStepX, 1), std::fmod(i * kStepY, 1)});
    return spots;
}

}  // namespace art
