/*
 * Supplies the finishes, patterns, faces and ornaments that the toys are put together from.
 * Finishes such as piece and plump turn a path and a tone into a solid part; patterns are sheets
 * round the origin, meant to be clipped to a part; ornaments are drawn at one fixed size, then
 * moved and scaled to fit. No state is kept between calls, so they can be made in any order.
 */
#include "art/toys/Trimmings.h"

#include <array>

namespace art::toys {
namespace {

// Patterns reach 95 from the origin each way, so a body that goes further would show its bare face
// there.
constexpr Size kPatternSize{190, 190};

Svg wash(const Paint& paint) {
    return fill(box({}, kPatternSize), paint);
}

Svg shutEye(Point centre, double bulge) {
    // The curve's middle lies at half of bulge: 14 sags by 7 for a sleepy eye, and -15 arches up
    // by 7.5 for a wink.
    return stroke(cat("M", centre - Point{10, 0}, "q10 ", bulge, " 20 0"), kInk, 5.5);
}

Svg starryEye(Point centre) {
    const Path iris = ellipse({}, {13, 14.5});
    return place(centre, fill(iris, kInk) + clip(iris, fill(circle({0, 14}, 10), kPurple.base)) +
                             fill(circle({-4, -5}, 5.2), kWhite) + sparkle({5, 4}, 5.5));
}

Svg sunglasses() {
    const Path lens = "M5-20H45V-8C45 14 8 14 5-8Z";
    return stroke("M-50-18H50", kInk, 6) + twice(grown(lens, kInk, 2)) +
           stroke("M-34-3L-25-14M16-3L25-14", kWhite, 4, 0.8);
}

/// For a face 100 across.
Svg eyes(Mood mood) {
    switch (mood) {
        case Mood::kWink:
            return eye({-26, -7}, 11) + shutEye({26, -3}, -15);
        case Mood::kSleepy:
            return twice(shutEye({26, -7}, 14));
        case Mood::kCool:
            return sunglasses();
        case Mood::kStarry:
            return starryEye({-27, -8}) + starryEye({27, -8});
        default:
            return eye({-26, -7}, 11) + eye({26, -7}, 11);
    }
}

// The default must stay last: it declares a variable without braces, and a case label after it
// would jump past the initialisation, which C++ rejects.
Svg mouth(Mood mood) {
    switch (mood) {
        case Mood::kKitten:
            return twice(stroke("M0 6C1 17 13 17 14 8", kInk, 4.5));
        case Mood::kSleepy:
            return stroke("M-8 10Q0 19 8 10", kInk, 4.5);
        case Mood::kCool:
            return stroke("M-15 20Q2 33 18 17", kInk, 5);
        default:
            const Path open = "M-10 7H10Q14.5 7 14 12C11 30-11 30-14 12Q-14.5 7-10 7Z";
            return fill(open, kInk) + clip(open, fill(circle({0, 25}, 9.5), kRed.light)) + stroke(open, kInk, 2.5);
    }
}

}  // namespace

// The result refers into tones, so a caller that passes a temporary list must use or copy it
// within the same statement. The list must not be empty; index 5 of three tones gives entry 2.
const Tone& cycle(const Tones& tones, int index) {
    return tones[index % tones.size()];
}

Svg turned(double degrees, const Svg& drawing) {
    return place({}, drawing, 1, degrees);
}

// Each copy turns about the origin, so the drawing should sit off centre and point up; copy 0
// stays as it is.
Svg around(int count, const std::function<Svg(int index)>& drawing) {
    Svg all;
    for (int i = 0; i < count; ++i) all += turned(360.0 * i / count, drawing(i));
    return all;
}

Svg around(int count, const Svg& drawing) {
    return around(count, [&](int) { return drawing; });
}

Path circles(const std::vector<Point>& centres, double radius) {
    Path all;
    for (const Point centre : centres) all += circle(centre, radius);
    return all;
}

Svg piece(const Path& path, const Tone& tone) {
    return plastic(path, tone, {1.5, 2.4, 0});
}

Svg shell(const Path& path, const Tone& tone, const Svg& pattern) {
    return plastic(path, tone, {5, 2.8, 3.5}) + (pattern.empty() ? "" : clip(path, pattern));
}

Svg plump(const Path& path, const Tone& tone, const Svg& pattern) {
    const Point light{0.4, 0.32};
    // Between 0.4 and 0.6 nothing shows: the white has faded out and the dark has not begun.
    // Painted last, this shade also rounds the pattern, whereas shell lays its pattern on top.
    const Paint shade =
        radial({{0, kWhite, 0.4}, {0.4, kWhite, 0}, {0.6, tone.dark, 0}, {1, tone.dark, 0.42}}, light, 0.8);
    const Svg edge = grown(path, tone.dark, 2.8);
    return place({0, 2}, edge) + edge + fill(path, tone.face()) + clip(path, pattern) + fill(path, shade);
}

Svg cord(const Path& line, const Tone& tone, double width) {
    // The dark stroke shows 2.3 on each side. For a width of 10, the light strip is 4 wide and
    // moved 1.2 left and 1.5 up.
    return stroke(line, tone.dark, width + 4.6) + stroke(line, tone.base, width) +
           place({-width * 0.12, -width * 0.15}, stroke(line, tone.light, width * 0.4));
}

Svg glitter() {
    Svg flakes;
    int index = 0;
    for (const Point spot : scatter(kPatternSize, 260)) {
        // Flake 0 and every seventh after it is a sparkle; the others have a radius of 0.7, 1.05
        // or 1.4. No ground is painted, so the colour below still shows.
        flakes += index % 7 == 0 ? sparkle(spot, 4.5) : fill(circle(spot, 0.7 + index % 3 * 0.35), kWhite, 0.85);
        ++index;
    }
    return place(-kPatternSize / 2, flakes);
}

Svg galaxy() {
    return wash(kNight.base) + glow({-35, -30}, 70, kPink.base, 0.85) + glow({40, 35}, 70, kBlue.base, 0.9) +
           glow({35, -45}, 50, kPurple.base) + glow({-40, 45}, 45, kPurple.base) + glitter();
}

Svg goldLeaf() {
    const Color deep = "#f2a310";
    return wash(linear({{0.2, kGold.light},
                        {0.33, kGold.base},
                        {0.42, deep},
                        {0.5, kGold.light},
                        {0.6, kGold.base},
                        {0.78, deep}},
                       {0, 0}, {1, 1})) +
           glitter();
}

Svg shimmer(const Tones& tones) {
    std::vector<Stop> stops;
    // stops.size() is the number added so far, so three tones land at 0.25, 0.5 and 0.75. At least
    // two tones are needed, as the step divides by their number less one.
    for (const Tone& tone : tones) stops.push_back({0.25 + 0.5 * stops.size() / (tones.size() - 1), tone.base});
    return wash(linear(stops, {0.2, 0}, {0.8, 1}));
}

Svg face(Point centre, double width, Mood mood) {
    return place(centre, twice(blush({40, 13}, 11)) + eyes(mood) + mouth(mood), width / 100);
}

Svg eye(Point centre, double radius) {
    const Svg shine = fill(circle({-3, -4.2}, 4) + circle({3.8, 4}, 1.8), kWhite);
    return place(centre, fill(ellipse({}, {9.6, 11}), kInk) + shine, radius / 10);
}

Svg googlyEye(Point centre, double radius, const Color& outline) {
    return grown(circle(centre, radius), outline, 1.8) + fill(circle(centre, radius), kWhite) +
           eye(centre, radius * 0.62);
}

Svg blush(Point centre, double radius) {
    return fill(ellipse(centre, {radius, radius * 0.65}), "#ff8db4", 0.85);
}

Svg jewel(Point centre, double radius, const Tone& tone) {
    // One shade for each facet, clockwise from the top, so the length must match the 8 given to
    // around. The lightest faces the upper left and the darkest the lower right.
    const std::array shades{
        tone.light, tone.base,  mix(tone.base, tone.dark, 0.6), tone.dark, mix(tone.base, tone.dark, 0.4),
        tone.base,  tone.light, mix(tone.light, kWhite, 0.6)};
    const Svg facets = around(8, [&](int i) {
        return fill(polygon({{}, polar(40, -22.5), polar(40, 22.5)}), shades[i]);
    });
    const Svg table =
        fill(polygon(regularCorners({}, 23, 8, 22.5)), linear({{0, tone.light}, {1, tone.base}}, {0, 0}, {1, 1}));
    const Svg setting = fill(circle({}, 54), kGold.dark) + fill(circle({}, 48), kGold.face()) +
                        grown(polygon(regularCorners({}, 40, 8, 22.5)), tone.dark, 2);
    return place(centre, setting + facets + table + sparkle({-14, -15}, 22), radius / 52);
}

Svg crown(Point base, double width, double degrees) {
    const Path points = roundedPolygon({{-48, -52}, {-22, -30}, {0, -66}, {22, -30}, {48, -52}, {38, 0}, {-38, 0}}, 4);
    const Svg gold = plastic(points + circles({{-47, -52}, {0, -65}, {47, -52}}, 8), kGold, {2, 4.5, 0}) +
                     plastic(box({0, -3}, {84, 14}, 7), kGold, {2, 4, 0});
    return place(base, gold + ball({0, -28}, 11, kRed) + twice(ball({27, -21}, 7, kBlue)), width / 100, degrees);
}

Svg bow(Point centre, double width, const Tone& tone, double degrees) {
    const Svg loop = plastic("M0 0C20-38 50-36 50 0S20 38 0 0Z", tone, {2, 5, 0}) + stroke("M12 0H28", tone.dark, 4);
    return place(centre, twice(loop) + ball({}, 16, tone), width / 100, degrees);
}

Svg leaf(Point root, double length, double degrees, const Tone& tone) {
    // Drawn 40 high and pointing up from the root, then scaled as a whole: a length of 48 enlarges
    // it by 1.2, edge and vein included.
    const Svg blade = piece("M0 0C-15-10-12-30 0-40C12-30 15-10 0 0Z", tone) + stroke("M0-4V-25", tone.dark, 2, 0.6);
    return place(root, blade, length / 40, degrees);
}

Svg horn(Point root, double length, double degrees) {
    const Path cone = "M-10 0L-2-38Q0-42 2-38L10 0Q0 5-10 0Z";
    const Svg twist = stroke("M-10-5L10-12M-10-15L10-22M-10-24L10-31", kGold.dark, 1.8);
    return place(root, piece(cone, kGold) + clip(cone, twist), length / 40, degrees);
}

Svg wing(Point root, double length, const Tone& tone, double degrees) {
    const Path feathers = "M0 0C2-24 26-26 48-38C55-28 50-18 42-14C49-6 42 3 32 3C34 13 22 17 15 12C8 16 0 10 0 0Z";
    const Svg quills = stroke("M42-14Q32-9 22-9M32 3Q24 3 17 0", tone.dark, 1.8, 0.7);
    return place(root, piece(feathers, tone) + quills, length / 50, degrees);
}

Svg twinkles(const std::vector<Point>& spots) {
    const Path rays = "M0-10Q2-2 10 0Q2 2 0 10Q-2 2-10 0Q-2-2 0-10Z";
    const Svg twinkle = grown(rays, kGold.dark, 1.3) + fill(rays, radial({{0.2, kWhite}, {1, kGold.base}}));
    Svg all;
    // Sizes fall in the order of the spots, 1.15, 0.94, 0.77 and so on, so the first spot gets the
    // largest.
    double scale = 1.15;
    for (const Point spot : spots) {
        all += place(spot, twinkle, scale);
        scale *= 0.82;
    }
    return all;
}

Svg sprinkles(const std::vector<Point>& spots) {
    const std::array colors{kYellow.base, kBlue.base, kWhite, kGreen.base, kPurple.base};
    Svg all;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Tilts of 20, 87, 154 and so on look strewn, yet the same spots give the same picture
        // each time.
        all += place(spots[i], stroke("M-3 0H3", colors[i % colors.size()], 3.8), 1, i * 67.0 + 20);
    }
    return all;
}

}  // namespace art::toys
