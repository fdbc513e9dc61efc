// A tube is drawn with the middle of its top edge at the origin. The game lays the tinted slots behind the glass.

#include "art/water/Tubes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr double kWidth = 108;
constexpr double kSlot = 62;
constexpr double kHeadroom = 21;  ///< Above the top slot.
constexpr double kFloor = 4;      ///< Below the bottom slot.
/// Half the width of every mouth. A tube that is tilted to pour then has its lip at the head of the stream.
constexpr double kMouth = 36;
constexpr double kRimY = 13;

/// How far down the inside of a tube reaches.
double depthOf(int slots) {
    return kHeadroom + kSlot * slots;
}

/// Rises smoothly from 0 to 1 between two heights.
double ramp(double y, double from, double to) {
    const double share = std::clamp((y - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

/// How far a point is through its slot, from 0 to 1; 0 above the top slot.
double throughSlot(double y) {
    return std::fmod(std::max(y - kHeadroom, 0.0), kSlot) / kSlot;
}

Svg trinket(const Path& path, const Tone& tone) {
    return plastic(path, tone, {1.5, 2, 2});
}

struct Theme {
    Tone tone;
    /// Half the width of the inside at `y`, in a tube that reaches down to `depth`.
    double (*halfWidth)(double y, double depth);
    double cornerRadius;  ///< Of the bottom.
    Svg (*ornament)(double depth);
    bool hasRim = true;  ///< Not where the ornament is the mouth itself.
};

double straight(double, double) {
    return kMouth;
}

Svg testTubeBubbles(double depth) {
    return stroke(circle({14, depth - 34}, 5) + circle({20, depth - 52}, 3), kWhite, 2, 0.6);
}

Svg beakerScale(double depth) {
    Path ticks;
    for (int tick = 1; kHeadroom + tick * kSlot / 4 < depth - 18; ++tick) {
        ticks += cat("M34 ", kHeadroom + tick * kSlot / 4, "h", tick % 2 == 0 ? -18 : -9);
    }
    return stroke(ticks, kTeal.dark, 5, 0.5) + stroke(ticks, kWhite, 2.5) +
           trinket(box({0, depth - 5}, {100, 10}, 5), kTeal);
}

Svg beadHearts(double) {
    return trinket(heart({0, 17}, 34), kRed) + twice(ball({30, kRimY}, 5, kSnow));
}

Svg crystalFacets(double depth) {
    Path edges;
    for (double y = kHeadroom; y < depth - 1; y += kSlot) {
        edges += cat("M28 ", y + 4, "L18 ", y + kSlot / 2, "L28 ", y + kSlot - 4, "M18 ", y + kSlot / 2, "H44");
    }
    return twice(stroke(edges, kWhite, 1.8, 0.55)) + gem({0, 17}, 18, kBlue);
}

Svg jarBow(double) {
    const Path loop = roundedPolygon({{0, 24}, {30, 8}, {30, 42}}, 9);
    return twice(trinket(loop, kRed) + fill(circle({20, 25}, 3.2), kWhite)) + ball({0, 25}, 8, kRed);
}

Svg catFace(double depth) {
    const Svg ear = trinket(roundedPolygon({{14, 16}, {42, -1}, {47, 28}}, 5), kOrange) +
                    fill(roundedPolygon({{28, 12}, {39, 5}, {41, 17}}, 3), kPink.base);
    const Svg whiskers = stroke("M31 30l18-3M31 35l18 4", kInk, 1.8);
    const Svg paw = trinket(ellipse({31, depth - 10}, {15, 10}), kOrange) +
                    stroke(cat("M26 ", depth - 7, "v6M36 ", depth - 7, "v6"), kOrange.dark, 2);
    return twice(ear) + plastic(box({0, 24}, {88, 29}, 14), kOrange, {1.5, 2, 0}) + smile({0, 22}, 52) +
           twice(whiskers + paw);
}

Svg rocketFins(double depth) {
    const Path fin = roundedPolygon({{35, depth - 84}, {51, depth - 46}, {51, depth + 2}, {29, depth - 24}}, 6);
    return twice(trinket(fin, kRed)) + trinket(box({0, depth - 6}, {48, 11}, 4), kGrey) +
           stroke(circle({0, 52}, 15), kRed.dark, 8) + stroke(circle({0, 52}, 15), kSnow.base, 4.5);
}

Svg bambooLeaves(double depth) {
    Svg knots;
    for (double y = kHeadroom + kSlot; y < depth - 1; y += kSlot) {
        knots += twice(trinket(box({38, y}, {16, 6}, 3), kGreen));
    }
    const Svg leaf = trinket("M0 0Q13-12 34 0Q13 12 0 0Z", kGreen) + stroke("M3 0H24", kGreen.dark, 1.5);
    Svg petals;
    for (int petal = 0; petal < 5; ++petal) petals += ball(polar(9, 72 * petal), 7, kPink);
    return knots + place({22, 20}, leaf, 1, 55) + place({18, 16}, leaf, 1, 165) +
           place({24, 17}, petals + ball({}, 5.5, kYellow));
}

Svg royalCrown(double depth) {
    const Path crown = roundedPolygon({{-42, 30}, {-48, 5}, {-23, 10}, {0, 3}, {23, 10}, {48, 5}, {42, 30}}, 3);
    return trinket(crown, kYellow) + twice(ball({47, 6}, 5, kSnow) + ball({27, 24}, 4, kBlue)) +
           ball({0, 5}, 5, kSnow) + ball({0, 22}, 6.5, kRed) +
           trinket(roundedPolygon({{-24, depth - 14}, {24, depth - 14}, {44, depth}, {-44, depth}}, 5), kYellow);
}

const std::array<Theme, kTubeThemes>& themes() {
    using std::numbers::pi;
    static const std::array<Theme, kTubeThemes> kAll{{
        {kBlue, straight, kMouth, testTubeBubbles},
        {kTeal, straight, 8, beakerScale},
        {kPink, [](double y, double) { return y < kHeadroom ? kMouth : 33 + 14 * std::sin(pi * throughSlot(y)); }, 26,
         beadHearts},
        {kPurple, [](double y, double) { return 47 - 30 * std::abs(throughSlot(y) - 0.5); }, 1, crystalFacets},
        {kBrown, [](double y, double) { return kMouth + 11 * ramp(y, 22, 56); }, 24, jarBow},
        {kOrange, [](double, double) { return kMouth + 3; }, 30, catFace, false},
        {kRed, [](double y, double depth) { return kMouth - 12 * ramp(y, depth - 60, depth + 10); }, 8, rocketFins},
        {kGreen, [](double y, double) { return 38 - 7 * std::sin(pi * throughSlot(y)); }, 10, bambooLeaves},
        {kYellow, [](double y, double depth) { return kMouth + 11 * ramp(y, 20, 70) - 25 * ramp(y, 50, depth + 20); },
         10, royalCrown, false},
    }};
    return kAll;
}

/// The wall on one side as a line from the rim down, `inset` in from the inside's edge.
std::vector<Point> wall(const Theme& theme, double depth, double inset = 0) {
    constexpr double kStep = 0.5;
    std::vector<Point> points;
    for (double y = kRimY; y <= depth; y += kStep) {
        const double intoCorner = std::max(0.0, y - (depth - theme.cornerRadius));
        const double cut = theme.cornerRadius - std::sqrt(std::pow(theme.cornerRadius, 2) - std::pow(intoCorner, 2));
        points.emplace_back(theme.halfWidth(y, depth) - cut - inset, y);
    }
    return points;
}

Path inside(const Theme& theme, double depth) {
    std::vector<Point> corners = wall(theme, depth);
    for (std::size_t i = corners.size(); i-- > 0;) corners.push_back(corners[i] * Point{-1, 1});
    return polygon(corners);
}

/// The liquid of a full tube, darker along its right side.
Svg liquidBody(const Theme& theme, double depth, const Color& color) {
    const Path shape = inside(theme, depth);
    return fill(shape, mix(color, kBlack, 0.17)) + clip(shape, place({-15, 0}, fill(shape, color)));
}

/// A streak of light that follows the left wall.
Svg shine(const Theme& theme, double depth) {
    Path streak;
    for (const Point point : wall(theme, depth, 13)) {
        if (point.y > 36 && point.y < depth - 28) streak += cat(streak.empty() ? "M" : "L", point * Point{-1, 1});
    }
    return stroke(streak, kWhite, 7, 0.45);
}

Svg glass(const Theme& theme, double depth) {
    const Path shape = inside(theme, depth);
    const Tone& tone = theme.tone;
    const Svg walls = stroke(shape, tone.dark, 8) + stroke(shape, mix(tone.light, kWhite, 0.35), 3.5);
    const Svg rim = plastic(box({0, kRimY - 2}, {92, 14}, kRound), tone, {2, 2.5, 2.5});
    return fill(shape, kWhite, 0.07) + shine(theme, depth) + walls + (theme.hasRim ? rim : "") + theme.ornament(depth);
}

double slotCentre(double depth, int slot) {
    return depth - kSlot * (slot + 0.5);
}

void addTube(Catalog& catalog, int number, const Theme& theme, int slots) {
    const double depth = depthOf(slots);
    const std::string stem = cat("tube_", number, "_", slots);
    catalog.picture(stem + ".png", {kWidth, depth + kFloor}, place({kWidth / 2, 0}, glass(theme, depth)));
    // Each slot is a slice of one drawing, so neighbours meet without a seam.
    const Svg body = liquidBody(theme, depth, kWhite);
    for (int slot = 0; slot < slots; ++slot) {
        catalog.centred(cat(stem, "_color_", slot + 1, ".png"), {kWidth, kSlot},
                        place({0, -slotCentre(depth, slot)}, body));
    }
}

const Collection kTubes([](Catalog& catalog) {
    for (int theme = 0; theme < kTubeThemes; ++theme) {
        for (int slots = 3; slots <= 6; ++slots) addTube(catalog, theme + 1, themes()[theme], slots);
    }
    // The darker edges keep a pale stream from vanishing against the lagoon.
    catalog.centred("w_line.png", {12, 1},
                    fill(box({}, {12, 1}), mix(kWhite, kBlack, 0.3)) + fill(box({}, {8, 1}), kWhite));
});

}  // namespace

Svg filledTube(int theme, int slots, const std::vector<Color>& liquid) {
    const Theme& look = themes().at(theme);
    const double depth = depthOf(slots);
    Svg drawing = fill(inside(look, depth), kWhite, 0.6);
    // From the top down, each layer reaching to the bottom, so that no seam shows at any scale.
    for (int slot = std::ssize(liquid) - 1; slot >= 0; --slot) {
        const double height = kSlot * (slot + 1);
        drawing += clip(box({0, depth - height / 2}, {kWidth, height}), liquidBody(look, depth, liquid[slot]));
    }
    return place({0, -(depth + kFloor) / 2}, drawing + glass(look, depth));
}

}  // namespace art
