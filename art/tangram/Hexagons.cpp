// The tangram's bubbles and their blast.

#include "art/tangram/Hexagons.h"

#include "Classes/TangramRules.h"

namespace art {
namespace {

struct Livery {
    Tone tone;
    Path emblem;  ///< About 36 across.
};

// The middle disc reaches the petals' centres, so no hole is left. With 11 and 7.5 the outline
// reaches 18.5 from the centre, or 37 across.
Path petals(int count, double distance, double radius) {
    Path path = circle({}, distance);
    for (int petal = 0; petal < count; ++petal) path += circle(polar(distance, 360.0 * petal / count), radius);
    return path;
}

// The index is the colour's number, while file names count from 1: kRed at 0 becomes b_big_1.png.
// Reordering the rows changes what every user of a number draws.
std::array<Livery, kHexagonColours> liveries() {
    return {{{kRed, heart({0, 1}, 36)},
             {kOrange, roundedPolygon(regularCorners({0, 3}, 23, 3), 7)},
             {kYellow, roundedPolygon(starCorners({0, 1}, 23, 11), 4)},
             {kGreen, "M-15 15C-20-6-6-17 16-16C17 6 6 20-15 15Z"},
             {kBlue, "M0-20C5-12 14-4 14 4A14 14 0 0 1-14 4C-14-4-5-12 0-20Z"},
             {kPurple, "M2-17A13 13 0 0 0 17 4A17 17 0 1 1 2-17Z"},
             {kPink, petals(5, 11, 7.5)},
             {kTeal, roundedPolygon({{0, -22}, {18, 0}, {0, 22}, {-18, 0}}, 5)}}};
}

Path hexagon(double radius) {
    return roundedPolygon(regularCorners({}, radius, 6, 30), 8);
}

/// Frame 0 is a flash; the later ones are a ring of drops that flies apart.
Svg blast(int frame) {
    // The reach is 44, 64 and 84 in the three frames, while the streaks shorten from 16 to 12 to
    // 8. The wave's stroke thins from 9 to 6 to 3, and would be 0 in a fourth frame.
    const double reach = 44 + 20 * frame;
    Svg drops;
    for (int drop = 0; drop < 8; ++drop) {
        const double angle = 45 * drop;
        drops += stroke(cat("M", polar(reach - 8, angle), "L", polar(reach + 8 - 4 * frame, angle)), kWhite, 8 - frame);
        // Sits halfway between two streaks, which are 45 degrees apart.
        drops += sparkle(polar(reach + 2, angle + 22.5), 11 - frame, drop % 2 ? kYellow.light : kWhite);
    }
    const Svg wave = stroke(circle({}, reach - 16), kWhite, 9 - 3 * frame, 0.9 - 0.25 * frame);
    return (frame == 0 ? glow({}, 52) : "") + wave + drops;
}

const Collection kHexagons([](Catalog& catalog) {
    for (int colour = 0; colour < kHexagonColours; ++colour) {
        catalog.centred(cat("b_big_", colour + 1, ".png"), tangram::kBubbleSize, bubbleHexagon(colour));
        catalog.centred(cat("s_b_big_", colour + 1, ".png"), tangram::kBubbleSize, bubbleHexagon(colour, true));
    }
    for (int frame = 0; frame < 3; ++frame) {
        catalog.centred(cat("balloon_blast_", frame + 1, ".png"), {200, 200}, blast(frame));
    }
});

}  // namespace

Svg bubbleHexagon(int colour, bool popped) {
    // Throws for a colour outside 0 to 7.
    const auto [tone, emblem] = liveries().at(colour);
    // The face lies 1.5 higher than the dark hexagon under it, which leaves a thicker edge showing
    // below.
    const Svg plate = fill(hexagon(58.5), tone.dark) + place({0, -1.5}, fill(hexagon(54), tone.face()));
    const Point middle{0, -1};
    if (popped) {
        // Darker than a standing bubble, so that the last one left is easy to find.
        const Tone sunken{tone.light, mix(tone.base, tone.dark, 0.6), mix(tone.dark, kInk, 0.35)};
        return plate + bubble(middle, 42, sunken, true) + place({0, 2}, fill(emblem, sunken.dark, 0.6), 0.8);
    }
    // The darker copy, grown by 2 and lowered by 1.5, is drawn first and so shows as an edge round
    // the pale emblem.
    const Svg mark = place({0, 1.5}, grown(emblem, tone.dark, 2)) + fill(emblem, mix(tone.light, kWhite, 0.8));
    return plate + bubble(middle, 42, tone) + place({1, 3}, mark, 0.95);
}

}  // namespace art
