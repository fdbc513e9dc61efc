// The room, the trading board and its balance gauge.

#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Size kRoom{768, 1366};
/// On both classes of device the toy panel hides this line.
constexpr double kTableEdge = 1048;

Svg tablecloth() {
    constexpr double kCheck = 128;
    Svg cloth = fill(box({384, kTableEdge / 2}, {768, kTableEdge}), linear({{0, "#55c4ff"}, {1, "#8f9cff"}}));
    for (double x = 0; x <= kRoom.x; x += kCheck) cloth += fill(box({x, 683}, {kCheck / 2, kRoom.y}), kWhite, 0.14);
    for (double y = 20; y < kTableEdge; y += kCheck) cloth += fill(box({384, y}, {768, kCheck / 2}), kWhite, 0.14);
    return cloth;
}

/// The quilted front of the toy chest under the panel. Tall phones stretch it, so it has nothing round.
Svg chestFront() {
    constexpr Size kPatch{128, 96};
    const Path front = box({384, (kTableEdge + kRoom.y) / 2}, {kRoom.x, kRoom.y - kTableEdge});
    const Path patch = roundedPolygon({{0, -45}, {60, 0}, {0, 45}, {-60, 0}}, 14);
    Svg quilt;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 7; ++column) {
            const Point centre = Point{0, kTableEdge} + kPatch * Point{column + row % 2 / 2.0, row / 2.0};
            const Svg twinkle = row % 2 == 1 ? sparkle({}, 15, kRainbow[(column + row) % 5].light) : "";
            quilt += place(
                centre, fill(patch, linear({{0, mix(kPurple.base, kPurple.light, 0.5)}, {1, kPurple.base}})) + twinkle);
        }
    }
    return fill(front, mix(kPurple.base, kPurple.dark, 0.35)) + clip(front, quilt);
}

/// One side's half of the playing surface, with the dashed place for its toys.
Svg half(double top, double bottom, const Tone& tone, double toysY, double toysHeight) {
    const Path place = box({0, toysY}, {544, toysHeight}, 36);
    return fill(box({0, (top + bottom) / 2}, {600, bottom - top}), mix(tone.light, kWhite, 0.45)) +
           fill(place, kWhite, 0.6) + cat("<g stroke-dasharray='14 16'>", stroke(place, tone.base, 4.5, 0.55), "</g>");
}

Svg board() {
    // Toys lie further from the trader's buttons than from the player's, so the halves meet above the middle.
    constexpr double kDivide = -84;
    const Path frame = box({0, -12}, {606, 852}, 58);
    const Path surface = box({0, -12}, {578, 824}, 45);
    // The row ends clear of the pop-it button, which stands over the board's right edge.
    Svg beads;
    for (int bead = 0; bead < 7; ++bead) {
        for (const int side : {-1, 1}) beads += bubble({side * (58 + 28.5 * bead), kDivide}, 12.5, kRainbow[bead]);
    }
    const Svg divide = fill(box({0, kDivide + 3}, {600, 40}), kInk, 0.12) + fill(box({0, kDivide}, {600, 38}), kWhite) +
                       beads + plastic(circle({0, kDivide - 1}, 33), kPurple, {3, 3, 3}) +
                       place({0, kDivide - 1}, icon({}, Icon::kSwap, 44, kPurple.dark), 1, 90);
    // The player's place ends above the labels of the player's buttons.
    const Svg halves = half(-430, kDivide, kPurple, -212, 192) + half(kDivide, 420, kYellow, 72, 246);
    return shadow(plastic(frame, kOrange, {10, 3, 0}), 4) + grown(surface, kOrange.dark, 2.5) +
           clip(surface, halves + divide + place({0, 4}, stroke(surface, kInk, 12, 0.1)));
}

Svg gauge() {
    const Path tube = box({}, {22, 420}, kRound);
    Svg marks;
    for (int mark = -3; mark <= 3; ++mark) marks += fill(box({0, mark * 52}, {22, mark == 0 ? 8 : 3}), kWhite, 0.85);
    return grown(tube, kInk, 5) + grown(tube, kWhite, 3) +
           fill(tube, linear({{0, kPurple.base},
                              {0.36, kBlue.base},
                              {0.5, kGreen.base},
                              {0.66, kYellow.base},
                              {1, kOrange.base}})) +
           marks + fill(box({-5, 0}, {4, 396}, kRound), kWhite, 0.4);
}

Svg portrait(const Tone& tone, const Svg& head) {
    const Path disc = circle({}, 36);
    return grown(disc, kInk, 6) + grown(disc, kWhite, 3.5) + fill(disc, tone.face()) + clip(disc, head);
}

Svg robot() {
    const Tone metal{kWhite, kSnow.base, kInk};
    Svg eyes;
    for (const int side : {-1, 1}) eyes += fill(ellipse({side * 9, 1}, {4, 5}), kTeal.light);
    return stroke("M0-14V-24", kInk, 3) + ball({0, -27}, 6, kRed) +
           plastic(box({0, 6}, {62, 16}, 5), kPink, {0, 2, 0}) + plastic(box({0, 38}, {36, 24}, 8), metal, {0, 2, 0}) +
           plastic(box({0, 5}, {48, 40}, 13), metal, {0, 2, 0}) + fill(box({0, 5}, {37, 28}, 9), kInk) + eyes +
           stroke("M-6 10Q0 15 6 10", kTeal.light, 2.6);
}

Svg child() {
    const Tone skin{"#ffdcb8", "#f2b988", kBrown.dark};
    const Path head = ellipse({0, 4}, {24, 23});
    const Path fringe = "M-26 2C-30-30 30-30 26 2Q16-2 10-11Q-6-1-26 2Z";
    return plastic(ellipse({0, 42}, {24, 17}), kBlue, {0, 2, 0}) +
           plastic(ellipse({0, 7}, {29, 6}), skin, {0, 1.5, 0}) + plastic(head, skin, {0, 1.8, 0}) +
           plastic(fringe + ellipse({3, -22}, {6, 7}), kBrown, {0, 1.8, 0}) + smile({0, 10}, 40);
}

const Collection kTable([](Catalog& catalog) {
    catalog.picture("bg_1.png", kRoom, tablecloth() + chestFront());
    catalog.centred("board.png", {632, 890}, board());
    catalog.centred("progress.png", {34, 430}, gauge());
    catalog.centred("pGB_0.png", {86, 86}, portrait(kPurple, robot()));
    catalog.centred("pGB_1.png", {86, 86}, portrait(kYellow, child()));
    const Path pointer = roundedPolygon({{-19, -23}, {24, 0}, {-19, 23}}, 9);
    catalog.centred("arrow.png", {50, 56}, grown(pointer, kWhite, 5) + plastic(pointer, kRed, {0, 2, 3}));
});

}  // namespace
}  // namespace art
