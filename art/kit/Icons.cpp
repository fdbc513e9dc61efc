/*
 * Draws the kit's icons as outlined shapes. glyphOf gives an Icon its Glyph, plain path data round
 * the origin with y pointing down, and icon turns that into an Svg: a widened copy in the
 * outline's colour, the body over it and the details on top, all scaled and moved into place.
 * Rounding, outline and scale are applied to every glyph alike, so a case in the switch supplies
 * only shapes and a line width.
 */
#include "art/kit/Icons.h"

namespace art {
namespace {

constexpr double kGrid = 100;
constexpr double kOutline = 6;
// A solid is drawn this much beyond its path on every side, so a path must stop short of the edge
// it is meant to reach.
constexpr double kRounding = 4;

/// An icon on a square of `kGrid` units round the origin.
struct Glyph {
    Path solid;  ///< Filled, with rounded corners.
    Path lines;
    double lineWidth = 18;
    Path cuts;   ///< Thin lines drawn over the rest in the outline's colour.
    Path holes;  ///< Filled in the outline's colour.
};

// A minus sign also separates numbers in path data: M-42-13 moves to (-42, -13). The speaker ends
// at x = -5, which leaves the right half free for the waves or the cross of the two sound icons.
const Path kSpeaker = "M-42-13H-26L-5-32V32L-26 13H-42Z";
const Path kPhone = box({0, 0}, {36, 72}, 6);
const Path kScreen = box({0, -4}, {28, 52}, 4);

/// The lines that `spoke` gives for each of `count` directions.
template <class Spoke>
Path around(int count, Spoke spoke) {
    Path path;
    for (int i = 0; i < count; ++i) path += spoke(360.0 * i / count);
    return path;
}

Glyph gear() {
    // Each tooth starts at radius 26, inside the circle of 28, so it joins the wheel without a
    // gap. It narrows from 32 degrees wide there to 12 at radius 41.
    const Path teeth = around(8, [](double angle) {
        return polygon({polar(26, angle - 16), polar(41, angle - 6), polar(41, angle + 6), polar(26, angle + 16)});
    });
    return {.solid = circle({}, 28) + teeth, .holes = circle({}, 14)};
}

Glyph snowflake() {
    const Path arms = around(6, [](double angle) {
        return cat("M0 0L", polar(42, angle), "M", polar(37, angle - 20), "L", polar(24, angle), "L",
                   polar(37, angle + 20));
    });
    return {.lines = arms, .lineWidth = 8};
}

Glyph grid() {
    Path cells;
    for (const Point centre : regularCorners({}, 32, 4, 45)) cells += box(centre, {28, 28}, 4);
    return {.solid = cells};
}

Glyph glyphOf(Icon which) {
    switch (which) {
        case Icon::kNone:
            return {};
        case Icon::kBack:
            return {.lines = "M34 0H-32M-4-30L-34 0L-4 30", .lineWidth = 20};
        case Icon::kBulb:
            return {.solid = "M-11 16C-12 6-27 1-27-15A27 27 0 0 1 27-15C27 1 12 6 11 16V34L5 41H-5L-11 34Z",
                    .cuts = "M-14 21H14M-15-16Q-14-28-3-30"};
        case Icon::kCart:
            return {.solid = "M-24-22H40L31 10H-17Z" + circle({-11, 34}, 4) + circle({26, 34}, 4),
                    .lines = "M-42-36H-29L-17 10",
                    .lineWidth = 10};
        case Icon::kCheck:
            return {.lines = "M-33 3L-11 26L34-25", .lineWidth = 21};
        case Icon::kClock:
            return {.solid = circle({}, 39), .cuts = circle({}, 33) + "M0-20V0L15 10"};
        case Icon::kClose:
            return {.lines = "M-27-27L27 27M27-27L-27 27", .lineWidth = 21};
        case Icon::kGear:
            return gear();
        case Icon::kGift:
            return {.solid = "M-38-17H38V-2H32V38H-32V-2H-38Z",
                    .lines = "M0-20C-10-50-42-34-16-20H16C42-34 10-50 0-20",
                    .lineWidth = 8,
                    .cuts = "M-36 3H36M-7-19V41M7-19V41"};
        case Icon::kGrid:
            return grid();
        case Icon::kHapticOff:
            return {.solid = kPhone, .cuts = "M-9-13L9 5M9-13L-9 5", .holes = circle({0, 31}, 4)};
        case Icon::kHapticOn:
            return {.solid = kPhone,
                    .lines = "M-35-22L-43-11L-35 0L-43 11L-35 22M35-22L43-11L35 0L43 11L35 22",
                    .lineWidth = 7,
                    .holes = kScreen + circle({0, 31}, 4)};
        case Icon::kHeart:
            return {.solid = heart({0, 2}, 82)};
        case Icon::kHome:
            return {.solid = "M0-39L41-1H29V36H13V10H-13V36H-29V-1H-41Z"};
        case Icon::kLock:
            return {.solid = box({0, 16}, {60, 46}, 6),
                    .lines = "M-19-6V-19A19 19 0 0 1 19-19V-6",
                    .lineWidth = 12,
                    .holes = circle({0, 11}, 8) + box({0, 21}, {8, 20}, 4)};
        case Icon::kNext:
            return {.lines = "M-34 0H32M4-30L34 0L4 30", .lineWidth = 20};
        case Icon::kPalette:
            return {
                .solid = "M0-39C24-39 41-24 41-5C41 16 18 6 11 17C6 26 18 39-2 39C-25 39-41 21-41 0S-24-39 0-39Z",
                .holes = circle({-21, 13}, 8) + circle({-22, -11}, 8) + circle({-1, -24}, 8) + circle({22, -14}, 8)};
        case Icon::kPause:
            return {.lines = "M-18-28V28M18-28V28", .lineWidth = 22};
        case Icon::kPlay:
            return {.solid = roundedPolygon({{-26, -41}, {43, 0}, {-26, 41}}, 12)};
        case Icon::kPlus:
            return {.lines = "M-32 0H32M0-32V32", .lineWidth = 22};
        case Icon::kReplay:
            // The arc starts at (22, -22), by the slanted edge of the triangle, and takes the long
            // way round by the left, so the triangle reads as its arrowhead.
            return {.solid = "M37-38V-8H7Z", .lines = "M22-22A32 32 0 1 0 29 18", .lineWidth = 16};
        case Icon::kSkip:
            return {.solid = "M-41-27L-8 0L-41 27ZM-6-27L27 0L-6 27Z", .lines = "M37-26V26", .lineWidth = 12};
        case Icon::kSnowflake:
            return snowflake();
        case Icon::kSoundOff:
            return {.solid = kSpeaker, .lines = "M16-13L42 13M42-13L16 13", .lineWidth = 10};
        case Icon::kSoundOn:
            return {.solid = kSpeaker, .lines = "M14-14Q24 0 14 14M29-28Q51 0 29 28", .lineWidth = 9};
        case Icon::kStar:
            // A five-pointed star reaches a full radius up but only about 0.81 of it down.
            // Lowering the centre by 4 evens that out: the star spans 4 - 43 = -39 to about 4 + 35
            // = 39.
            return {.solid = polygon(starCorners({0, 4}, 43, 21))};
        case Icon::kSwap:
            return {.solid = "M18-39L40-21L18-3ZM-18 3V39L-40 21Z", .lines = "M-32-21H18M32 21H-18", .lineWidth = 15};
        case Icon::kUndo:
            return {.solid = "M-16-37V5L-41-16Z", .lines = "M-16-16H12A24 24 0 0 1 12 32H-14", .lineWidth = 16};
        case Icon::kVideo:
            return {.solid = box({}, {84, 58}, 13), .holes = roundedPolygon({{-13, -21}, {23, 0}, {-13, 21}}, 7)};
    }
    // Reached by a value that no case names, which gets the same empty glyph as kNone.
    return {};
}

}  // namespace

Svg icon(Point centre, Icon which, double size, const Color& outline, const Color& color) {
    const Glyph glyph = glyphOf(which);
    const auto body = [&](const Color& paint, double margin) {
        // Growing adds the margin on every side, while a stroke's width spans both of its sides,
        // hence the 2. With a margin of 6 a solid goes from 4 to 10 and the line of kCheck from 21
        // to 33, so each gains 6 all round.
        return grown(glyph.solid, paint, kRounding + margin) + stroke(glyph.lines, paint, glyph.lineWidth + 2 * margin);
    };
    const Svg edge = body(outline, kOutline);
    const Svg details = stroke(glyph.cuts, outline, 6) + fill(glyph.holes, outline);
    // The extra copy of the edge, 4 units lower, thickens the outline underneath. The order
    // matters, as later drawings cover earlier ones. A size of 106 keeps the glyph at its own
    // scale, and 53 halves it.
    return place(centre, place({0, 4}, edge) + edge + body(color, 0) + details, size / (kGrid + kOutline));
}

}  // namespace art
