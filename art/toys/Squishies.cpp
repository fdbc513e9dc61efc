/*
 * Draws the cubes and the soft toys. cube tilts three flat drawings onto the sides of a hexagon,
 * and grid fills such a side with rows of cells; the soft toys are built round plump bodies, with
 * arms, gills or a straw painted first so that they fall behind. The order of the terms in a sum
 * is the order of painting. Parts wrapped in twice come as a mirrored pair, which is why single
 * parts such as the mochi cat's tail stay outside it.
 */
#include "art/toys/Families.h"
#include "art/toys/Trimmings.h"

namespace art::toys {
namespace {

/// A cube seen from above one corner. What each side shows is drawn flat, 100 units square round the origin.
struct Cube {
    Tone tone;
    Svg top;
    Svg left;
    Svg right;
    Svg pattern;  ///< Over the whole cube, under what the sides show.
};

Svg cube(const Cube& cube) {
    const auto side = [&](Point centre, Point across, Point down, const Color& light, double strength,
                          const Svg& shown) {
        // The tint covers 93 of the 100 units, so a strip of the body shows between the sides.
        const Svg flat = fill(box({}, {93, 93}, 16), light, strength) + shown;
        // across and down are what 100 units along each flat axis become. On the top side, the
        // flat corner (-50, -50) goes to (0, -68) at the back, and (50, 50) goes to (0, -14),
        // where the three sides meet.
        return cat("<g transform='matrix(", across / 100, " ", down / 100, " ", centre, ")'>", flat, "</g>");
    };
    const Path outline = roundedPolygon({{0, -70}, {66, -42}, {66, 40}, {0, 68}, {-66, 40}, {-66, -42}}, 13);
    // The body gets base in place of its light tone, because the sides bring the light: strong
    // white on top, faint white on the left, dark on the right.
    return plastic(outline, {cube.tone.base, cube.tone.base, cube.tone.dark}, {2.5, 3, 0}) +
           clip(outline, cube.pattern) + side({0, -41}, {63, 27}, {-63, 27}, kWhite, 0.45, cube.top) +
           side({-32, 12}, {63, 27}, {0, 79}, kWhite, 0.16, cube.left) +
           side({32, 12}, {63, -27}, {0, 79}, cube.tone.dark, 0.35, cube.right);
}

/// One side of a cube as `count` x `count` cells.
Svg grid(int count, double pitch, const std::function<Svg(int index)>& cell) {
    Svg all;
    for (int i = 0; i < count * count; ++i) {
        // Cells run row by row from the upper left and are centred on the origin. Count 2 with
        // pitch 42 puts them at -21 and 21 both ways; count 3 with pitch 31, at -31, 0 and 31.
        all += place((Point{i % count, i / count} - Point{count - 1, count - 1} / 2) * pitch, cell(i));
    }
    return all;
}

Svg fidgetCube() {
    const Svg buttons = grid(2, 42, [](int i) { return ball({}, 18, cycle({kRed, kYellow, kGreen, kPink}, i)); });
    const Svg socket = fill(circle({}, 35), kBlue.dark) + fill(circle({}, 29), kNight.base);
    const Svg rocker = piece(box({}, {42, 66}, 12), kYellow) + fill(box({0, 16}, {42, 33}, 11), kOrange.base) +
                       stroke("M0-23V-10", kYellow.dark, 5);
    // The stick starts at (0, -41), the centre of the top side, and is painted after the cube to
    // stand on it.
    return cube({kBlue, socket, buttons, rocker}) + cord("M0-41V-54", kSilver, 7) + ball({0, -62}, 15, kRed);
}

Svg peach() {
    const Path body = "M0-56C16-42 64-34 64 12C64 48 30 62 0 58C-30 62-64 48-64 12C-64-34-16-42 0-56Z";
    return plump(body, {"#ffdcb8", "#ffab8a", "#d85c62"},
                 glow({10, -44}, 70, kPink.base, 0.7) + stroke("M0-54Q20-32 17-14", kRed.base, 2.5, 0.5)) +
           glint({-18, -2}, 42) + face({0, 14}, 74) + leaf({0, 60}, 48, -80) + leaf({0, 60}, 48, 80);
}

Svg puzzleCube() {
    const auto stickers = [](const std::string& colours) {
        // Each character is a digit that indexes kBrights, so '2' picks kBrights[2]. A string
        // needs nine of them, one for each cell, row by row.
        return grid(3, 31, [&](int i) { return fill(box({}, {27, 27}, 6), kBrights[colours[i] - '0'].face()); });
    };
    return cube({kCoal, stickers("222232212"), stickers("004000500"), stickers("434444143")});
}

Svg pufferBall() {
    // The spikes start 48 from the middle, inside the body of 54, so their feet are hidden.
    // Sixteen spikes divide evenly by four tones, so no two neighbours match, even where the round
    // closes.
    const Svg spikes = around(16, [](int i) {
        return piece("M-9-48L-4-70Q0-76 4-70L9-48Z", cycle({kPink, kYellow, kPurple, kOrange}, i));
    });
    const Svg bumps = around(10, fill(circle({0, -44}, 3.5), kMint.light, 0.8));
    return spikes + plump(circle({}, 54), kTeal, bumps) + googlyEye({-19, -9}, 16, kTeal.dark) +
           googlyEye({19, -9}, 16, kTeal.dark) + twice(blush({34, 16}, 9)) + stroke("M-13 20Q0 34 13 20", kInk, 4);
}

Svg doughnut() {
    const Path hole = "M-16-12A16 13 0 0 0 16-12A16 13 0 0 0-16-12Z";
    const Path icing =
        "M-62-6C-62-72 62-72 62-6C62 12 54 12 50 22S38 28 30 36S14 34 4 40S-14 34-24 37S-38 24-47 23S-62 10-62-6Z";
    // The hole is added as a second contour, which opens the dough and also the clip. The clip
    // keeps the icing out of the hole and leaves only the outer half of each stroke round it.
    return plump(ellipse({}, {68, 60}) + hole, kDough) +
           clip(box({}, {150, 150}) + hole,
                plump(icing, kPink) + stroke(hole, kDough.base, 9) + stroke(hole, kDough.dark, 4)) +
           sprinkles({{-46, -16},
                      {-32, -34},
                      {-12, -43},
                      {10, -41},
                      {30, -37},
                      {46, -22},
                      {33, -14},
                      {51, -2},
                      {-50, 3},
                      {-31, -12}}) +
           face({0, 15}, 60, Mood::kWink);
}

Svg burger() {
    const Path bun = "M-62-8C-66-76 66-76 62-8Q0 2-62-8Z";
    const Path lettuce = circles({{-54, 2}, {-33, 6}, {-11, 7}, {11, 7}, {33, 6}, {54, 2}}, 12);
    Svg seeds;
    // Naming Point in the first entry lets the compiler deduce the type of the list. Each seed is
    // tilted by its own x in degrees, from -30 on the left to 45 on the right, so it leans with
    // the bun.
    for (const Point spot : {Point{-30, -43}, {-12, -50}, {10, -51}, {30, -44}, {45, -32}})
        seeds += place(spot, fill(ellipse({}, {4, 2.2}), kCream.light), 1, spot.x);
    return plump(box({0, 50}, {120, 28}, 14), kDough) + plump(box({0, 32}, {130, 22}, 11), kBrown) +
           piece("M-58 18H58L44 26L30 41L8 27L-26 27L-40 37Z", kYellow) + piece(box({0, 15}, {124, 13}, 6), kRed) +
           piece(lettuce, kGreen) + plump(bun, kDough, seeds) + face({0, -24}, 62);
}

Svg iceCube() {
    const Svg gleam = stroke("M-30 10V-30H10", kWhite, 8, 0.9);
    const Svg berry = plump(heart({}, 60), kRed, glitter()) + leaf({0, -16}, 22, -35) + leaf({0, -16}, 22, 35);
    // Ice lets through what lies behind it, so a toy that the cube stands in front of still shows.
    return piece(ellipse({0, 54}, {72, 20}), kSky) +
           fade(0.8, cube({kSky, gleam, face({}, 88), berry, shimmer({kPearl, kSky, kBlue}) + fade(0.5, glitter())}));
}

Svg mochiCat() {
    const Path body =
        "M-54-26L-54-56Q-52-62-46-59L-22-44Q0-48 22-44L46-59Q52-62 54-56L54-26C80 20 62 52 0 52S-80 20-54-26Z";
    // The coat is clipped to the body by plump, so its round patches may run past the ears.
    const Svg coat = fill(circle({-50, -42}, 34), kOrange.light) + fill(circle({56, -48}, 28), kGrey.base) +
                     twice(fill("M47-50L46-32L32-41Z", kRose.base)) +
                     stroke("M0-46V-33M-11-45V-36M11-45V-36", kOrange.base, 4.5);
    return cord("M52 36C82 36 84 10 74 0", kOrange, 11) + plump(body, kPearl, coat) + face({0, -2}, 80, Mood::kKitten) +
           twice(stroke("M46-2L62-6M46 5L62 7", kPearl.dark, 2) + plump(ellipse({30, 48}, {15, 10}), kPearl)) +
           bow({0, 36}, 34, kRed);
}

Svg bubbleTea() {
    const Path cup = roundedPolygon({{-48, -34}, {48, -34}, {38, 70}, {-38, 70}}, 16);
    Svg pearls;
    for (const Point spot :
         {Point{-26, 57}, {-9, 60}, {9, 60}, {26, 57}, {-17, 44}, {1, 45}, {19, 43}, {-33, 38}, {34, 38}})
        pearls += ball(spot, 8, kNight);
    const Svg straw = cord("M8-50L16-84", kTeal, 11);
    const Svg cream = plump(circles({{-28, -44}, {0, -50}, {28, -44}}, 18), kPearl,
                            sprinkles({{-30, -51}, {-10, -57}, {8, -52}, {28, -52}}));
    // The cup is painted over the straw and the cream and hides their lower ends. Inside the
    // pattern the pearls must follow the shimmer, which would cover them.
    return turned(12, straw + cream + plump(cup, kLilac, shimmer({kCream, kRose, kLilac, kPurple}) + pearls) +
                          piece(box({0, -34}, {108, 13}, 6), kPink) + face({0, 4}, 66, Mood::kWink));
}

Svg octopus() {
    const Svg arms = twice(cord("M34 14C52 36 76 26 68 4", kPurple, 15) + cord("M26 20C30 52 50 62 60 48", kPink, 16) +
                           cord("M9 24C6 52 14 66 26 64", kPurple, 16));
    const Svg head =
        plump(ellipse({0, -12}, {54, 48}), kPurple, shimmer({kTeal, kBlue, kPurple, kPink}) + fade(0.7, glitter()));
    return arms + head + glint({-8, -18}, 46) + face({0, -2}, 76, Mood::kStarry) + star({36, -50}, 19);
}

Svg galaxyCube() {
    const Svg moon = piece("M2-34A34 34 0 1 0 32 14A28 28 0 0 1 2-34Z", kYellow);
    // The ring's ends stop just outside the ball and its curve passes in front, so it seems to run
    // round behind.
    const Svg world = ball({}, 25, kPink) + turned(-20, cord("M-26-7C-62 14 62 14 26-7", kGold, 3));
    // The tilt of the top side makes the flat upper-left direction point straight up, so a star
    // turned by -45 stands upright in the picture.
    return cube({kNight, turned(-45, star({}, 40)), moon, world, galaxy()}) +
           twinkles({{62, -62}, {-64, 60}, {-58, -64}});
}

Svg axolotl() {
    const Svg gills =
        twice(leaf({40, -34}, 40, 32, kPink) + leaf({48, -22}, 38, 68, kPurple) + leaf({48, -8}, 34, 104, kBlue));
    const Svg body = piece("M20 56C50 70 72 50 68 24C56 38 44 36 26 30Z", kLilac) +
                     plump(ellipse({0, 38}, {36, 30}), kRose) + twice(plump(ellipse({24, 64}, {13, 8}), kRose));
    return gills + body + plump(ellipse({0, -16}, {56, 42}), kRose, glitter()) + face({0, -12}, 84, Mood::kStarry) +
           gem({0, 45}, 21, kTeal) + twice(plump(circle({23, 40}, 8), kRose)) + twinkles({{-60, 46}, {0, -70}});
}

Svg babyDragon() {
    const Path batWing = "M30 20C36-6 56-18 80-18Q72-6 78 8Q66 6 64 22Q54 16 48 32Z";
    const Svg belly =
        fill(ellipse({0, 46}, {24, 24}), kCream.base) + stroke("M-20 40H20M-20 52H20", kCream.dark, 2, 0.5);
    const Svg body = cord("M24 56Q58 66 64 46", kTeal, 10) + place({66, 42}, piece(heart({}, 22), kPink), 1, 195) +
                     twice(piece(batWing, kPink) + horn({32, -42}, 30, 34)) +
                     plump(ellipse({0, 38}, {40, 32}), kTeal, belly) + twice(plump(ellipse({30, 64}, {15, 10}), kTeal));
    // The head covers the top of the body. The small paws come after the coin, so they lie in
    // front of it.
    return body + plump(ellipse({0, -14}, {50, 40}), kTeal, shimmer({kMint, kTeal, kBlue}) + glitter()) +
           face({0, -12}, 76, Mood::kKitten) + crown({0, -50}, 46) + coin({0, 44}, 18) +
           twice(plump(circle({21, 40}, 8), kTeal)) + twinkles({{-66, -50}, {-64, 54}, {68, -52}});
}

Svg treasureCube() {
    const Svg stones = grid(2, 43, [](int i) { return jewel({}, 20, cycle({kRed, kBlue, kGreen, kPurple}, i)); });
    return cube({kGold, "", stones, gem({}, 42, kPink), goldLeaf()}) + piece(ellipse({0, -42}, {36, 13}), kRed) +
           crown({0, -43}, 70) + twinkles({{62, -68}, {-62, -66}, {64, 60}, {-62, 62}});
}

}  // namespace

// The order fixes the picture names: this is the fourth family in Toys.cpp, so fidgetCube becomes
// toy_4_obj_1.png. New toys go at the end if the existing names are to stay.
std::vector<Svg> cubesAndSquishies() {
    return {fidgetCube(), peach(),     puzzleCube(), pufferBall(), doughnut(), burger(),     iceCube(),
            mochiCat(),   bubbleTea(), octopus(),    galaxyCube(), axolotl(),  babyDragon(), treasureCube()};
}

Svg cubeEmblem() {
    return fidgetCube();
}

}  // namespace art::toys
