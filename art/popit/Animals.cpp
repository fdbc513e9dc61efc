// The pop-it toys that are creatures.

#include <algorithm>
#include <cmath>

#include "art/popit/Toy.h"

namespace art {
namespace {

// Boards.cpp finds a design by this name, which must equal the `drawing` of a board, and runs the
// function once for each such board. A bubble takes the tone at the index of its band, so the
// order of the tones matters and there must be one for every band in use.
const ToyDesign kOctopus("octopus", kSixColours, [](Toy& toy) {
    // Arms and their suckers come before the body, which then covers the roots: the first arm
    // starts at x = 190, while the body's side lies at x = 215 there. The outline given to
    // symmetric() is the right half only, so it must start and end at x = 0 for the halves to
    // meet.
    toy.limbs("M190 75C290 115 350 50 330 -15C320 -45 295 -50 290 -35", 44, kGreen)
        .limbs("M200 178C280 235 350 215 345 150", 48, kBlue)
        .limbs("M186 250C205 335 290 365 320 300", 56, kPurple)
        .limbs("M62 260C50 365 120 395 165 362", 56, kPurple)
        .paint(twice(fill(circle({300, 72}, 9) + circle({328, 30}, 9) + circle({298, 212}, 10) + circle({336, 190}, 9) +
                              circle({245, 328}, 11) + circle({288, 332}, 10) + circle({80, 350}, 11) +
                              circle({122, 373}, 10),
                          kWhite, 0.7)))
        .striped(symmetric("M0 -365C170 -365 262 -260 262 -110C262 -20 215 30 215 80C215 120 250 140 248 185"
                           "L240 255C232 320 140 325 124 280C110 325 15 325 0 280"))
        .paint(roundEye({-88, -4}, 40) + roundEye({88, -4}, 40) + grin({0, 4}, 66) + twice(cheek({168, 28}, 26)));
});

// The first tone is not among the body's stripes, which use 1 to 5. It repeats the red of the
// claws, so removing it would shift the tone of every later band.
const ToyDesign kCrab(
    "crab", {kRed, kOrange, toneOf("#ffab38"), toneOf("#ff7a45"), toneOf("#fa5f52"), kRed}, [](Toy& toy) {
        // Each part hides the joint of the one before. The claw covers the end of its arm, the
        // white eyeball covers the tip of the stalk at y = -180, and the shell, whose top is at
        // -132, covers the stalk's foot at -100.
        toy.limbs("M230 90Q330 70 345 160M210 170Q310 170 318 260M150 250Q245 270 250 350", 34, kRed)
            .limbs("M250 -90L262 -200", 52, kRed)
            .pair(
                "M255 -178C150 -165 120 -270 182 -350Q212 -360 240 -295Q262 -358 300 -358C366 -300 370 -190 255 -178Z",
                kRed)
            .limbs("M62 -100L72 -180", 30, kOrange)
            .pair(circle({74, -195}, 44), kSnow)
            .striped(symmetric("M0 -132C150 -132 305 -130 305 -55C305 110 230 325 0 325"), {1, 2, 3, 4, 5})
            .paint(eye({-72, -192}, 23) + eye({72, -192}, 23) + grin({0, -4}, 104));
    });

const ToyDesign kFish("fish", {kOrange, kYellow, kTeal, kBlue, kPurple}, [](Toy& toy) {
    // Fins and tail go under the body: the tail starts at x = 200 and the body reaches about 266.
    // The stripes are upright and use tones 0 to 3; the fifth tone is the purple of the tail.
    toy.piece("M-90 -220C-40 -350 90 -350 165 -300Q130 -240 150 -170Z", kPink)
        .piece("M150 170Q130 240 160 300C90 340-10 330-50 220Z", kPink)
        .piece("M200 -40C240 -150 300 -225 352 -220Q368 -110 350 0Q368 110 352 220C300 225 240 150 200 40Z", kPurple)
        .striped(
            "M-355 5C-320 -150 -160 -258 20 -258C170 -258 225 -110 262 -30Q270 0 262 30C225 110 170 258 20 258"
            "C-160 258-320 170-355 5Z",
            {0, 1, 2, 3}, Toy::Stripes::kUpright)
        .paint(roundEye({-222, -75}, 42) + inkLine("M-332 66Q-300 88-272 68"));
});

const ToyDesign kOwl("owl", {kPurple, kPink, kRose, kYellow, kMint, kSky}, [](Toy& toy) {
    // The feet span y = 284 to 352, across both the hem of the body at 305 and the branch at 335,
    // so they must follow both. The lilac discs of radius 82 leave a ring of 20 round eyes of
    // radius 62, and the beak is painted last because its upper corners overlap the discs.
    toy.limb("M-300 335H300", 40, kBrown)
        .piece(leaf({270, 330}, {350, 240}, 56), kGreen)
        .pair(leaf({205, -170}, {305, 190}, 170), kPurple)
        .striped(symmetric("M0 -405Q110 -410 160 -390L240 -450Q265 -380 245 -320C262 -200 262 -60 250 50"
                           "C235 200 150 305 0 305"))
        .pair(scalloped({80, 318}, {48, 34}, 6, 9), kOrange)
        .paint(twice(fill(circle({98, -305}, 82), kLilac.base)) + roundEye({-98, -305}, 62) + roundEye({98, -305}, 62) +
               plastic(roundedPolygon({{-32, -345}, {32, -345}, {0, -272}}, 10), kOrange, {2, 3, 0}));
});

// Blue and sky are repeated on purpose, since a band is an index into this list: the stripes use 1
// to 4, and merging equal tones would renumber them.
const ToyDesign kWhale("whale", {kBlue, kBlue, kBlue, toneOf("#5cc6fa"), kSky, kSky}, [](Toy& toy) {
    for (const Point splash : std::vector<Point>{{-275, -235}, {55, -235}, {-110, -385}})
        toy.piece(circle(splash, 15), kSky);
    // The jets start at y = -260, inside the spout that is added next, so that their feet are
    // hidden.
    toy.limb("M-115 -260C-130 -365-235 -365-250 -285M-105 -260C-90 -365 15 -365 30 -285", 32, kSky);
    // The spout ends at y = -160, just below the top of the back at -168, and the fin starts at
    // 240, above the belly at 280. Both therefore have to come before the body, which covers their
    // roots.
    toy.piece("M-140 -160C-185 -230-160 -285-110 -290C-60 -285-35 -230-80 -160Z", kSky)
        .piece(leaf({-10, 240}, {120, 365}, 100), kBlue)
        .striped(
            "M-352 10C-352 -120-290 -168-120 -168C30 -168 110 -170 145 -120Q190 -60 196 -150"
            "C135 -175 110 -250 118 -315Q215 -320 248 -265Q280 -320 352 -315C366 -240 355 -180 305 -150"
            "C335 60 290 280 60 280H-180C-300 280-352 170-352 10Z",
            {1, 2, 3, 4})
        .paint(eye({-180, 52}, 28) + cheek({-122, 76}, 22) + inkLine("M-344 85Q-290 135-232 100"));
});

const ToyDesign kCat("cat", {kOrange, toneOf("#ffb347"), kYellow, kCream, kRose}, [](Toy& toy) {
    // The ears reach down into the head and are covered there. The mouth starts at y = 28, just
    // above the tip of the nose at 30, so the two join. The whiskers start inside the cheek and
    // end outside it, so they are painted after the head.
    toy.pair(roundedPolygon({{50, -260}, {270, -410}, {285, -110}}, 40), kOrange)
        .inlay(roundedPolygon({{125, -255}, {243, -340}, {250, -180}}, 18), kRose)
        .striped(symmetric("M0 -285C200 -285 305 -190 310 10C312 190 170 275 0 275"))
        .paint(eye({-108, -42}, 33) + eye({108, -42}, 33) +
               plastic(roundedPolygon({{-30, -8}, {30, -8}, {0, 30}}, 10), kPink, {1, 3, 0}) +
               twice(inkLine("M0 28Q6 72 56 52") + inkLine("M272 10L358 -20M274 52H364M268 92L352 125", 7)));
});

const ToyDesign kDinosaur("dinosaur", {kGreen, kLime, kYellow, kMint, kTeal, kTeal}, [](Toy& toy) {
    // Each pair is a foot, just inside the outline of the back, and a tip outside it, from the
    // head down to the tail. If the body's outline moves, the feet have to move with it.
    const std::vector<std::pair<Point, Point>> spikes{{{-20, -300}, {75, -325}}, {{-10, -205}, {90, -220}},
                                                      {{20, -115}, {125, -160}}, {{100, -40}, {195, -105}},
                                                      {{180, 35}, {280, -20}},   {{235, 125}, {325, 60}}};
    // The leaf starts half a spike's length behind the foot, so that the body covers its root. For
    // the first spike, tip - foot is (95, -25), which puts the start at (-67.5, -287.5).
    for (const auto& [foot, tip] : spikes) toy.piece(leaf(foot - (tip - foot) * 0.5, tip, 82), kOrange);
    // The feet span y = 245 to 385 and the belly lies at 276, so the body overlaps their tops and
    // leaves the toes showing. The arm follows the body because it lies on top of it.
    toy.piece(box({-125, 315}, {140, 140}, 50) + box({55, 315}, {140, 140}, 50), kTeal)
        .paint(stroke("M-165 380V368M-135 382V370M15 380V368M45 382V370", kWhite, 14))
        .striped(
            "M-200 -385H-110C-30 -385 -5 -330 -5 -250C-5 -130 60 -105 120 -55C210 -10 240 60 262 130"
            "Q310 175 364 135C382 230 372 276 280 276H-130C-240 270-240 120-222 30Q-195 -60-182 -165H-300"
            "C-381 -165-386 -290-310 -298Q-295 -385-200 -385Z",
            {0, 1, 2, 3, 4})
        .limb("M-205 -25Q-260 -20-275 20", 42, kLime)
        .paint(roundEye({-238, -316}, 36));
});

const ToyDesign kFrog("frog", {kGreen}, [](Toy& toy) {
    // The three toes of a foot fan out from one point, (215, 270). The head and the bulges for the
    // eyes form a single piece: at x = -160 the ellipse tops out near y = -239 and the circle
    // reaches down to -195, so they overlap.
    toy.pair(ellipse({262, 165}, {88, 115}), kLeaf)
        .limbs("M215 270L325 305M215 270L262 345M215 270L175 340", 44, kLeaf)
        .piece(ellipse({}, {325, 275}) + circle({-160, -300}, 105) + circle({160, -300}, 105), kGreen)
        .paint(roundEye({-160, -315}, 66) + roundEye({160, -315}, 66) + grin({0, -46}, 196));
});

const ToyDesign kSnail("snail", {kPink}, [](Toy& toy) {
    // The shell follows its bubbles, on arcs that widen as the coil does.
    const std::vector<Point> spots = toy.spots(0);
    // The coil runs through the spots of band 0 in the order the board gives them, so that order
    // must follow the spiral, and the band needs at least one bubble because front() is read
    // unchecked.
    Path coil = cat("M", spots.front());
    for (std::size_t i = 1; i < spots.size(); ++i) {
        // The floor of 75 holds for the first two arcs, where 47 * sqrt(i) gives 47 and about 66.
        // From the third on the root takes over, with about 81 at i = 3 and 141 at i = 9.
        const double radius = std::max(47 * std::sqrt(i), 75.0);
        // The flags 0 and 1 choose the shorter arc and the clockwise turn; another sweep would
        // bend each step against the spiral.
        coil += cat("A", radius, " ", radius, " 0 0 1 ", spots[i]);
    }
    // The stalks' feet at y = -110 vanish under the head, whose top is near -135. The shell is the
    // same path at three widths, widest first: 104, then 90 in dark, then 76, which leaves a band
    // of 7 on either side at each step.
    toy.limb("M-308 -110L-325 -215M-268 -110L-255 -230", 22, kYellow)
        .piece(circle({-324, -228}, 32) + circle({-252, -246}, 32), kSnow)
        .paint(eye({-326, -227}, 16) + eye({-254, -245}, 16))
        .piece(
            "M-358 -70C-358 -160-205 -160-205 -70L-100 100H200Q290 230 355 255Q350 300 260 300H-190"
            "C-340 300-358 150-358 -70Z",
            kYellow)
        .paint(grin({-296, -55}, 70) + cheek({-322, 15}, 20))
        .limb(coil, 104, kPink)
        .paint(stroke(coil, kPink.dark, 90) + stroke(coil, kPink.base, 76));
});

// Cream rather than white rows, on which bubbles show by their shading.
const ToyDesign kUnicorn("unicorn", {kLilac, kRose, kCream, kCream, kRose, kRose}, [](Toy& toy) {
    // The tufts of the mane go from the lowest to the highest, each overlapping the one before by
    // 30 units or more, and the head then covers their inner sides. The horn comes after the head
    // because its base, at y = -282, stands in front of the forehead.
    toy.pair(circle({262, 130}, 72), kBlue)
        .pair(circle({278, 20}, 72), kYellow)
        .pair(circle({272, -95}, 74), kPink)
        .pair(circle({250, -195}, 72), kPurple)
        .pair(leaf({165, -240}, {262, -425}, 125), kSnow)
        .inlay(leaf({190, -285}, {248, -395}, 52), kRose)
        .striped(symmetric("M0 -295C160 -295 262 -290 280 -140C290 -40 290 50 262 120C245 170 250 365 0 365"))
        .piece(roundedPolygon({{-58, -282}, {0, -472}, {58, -282}}, 16), kYellow)
        .print(stroke("M-60 -305L60 -335M-60 -350L60 -380M-60 -392L60 -422", kOrange.base, 9))
        .paint(eye({-135, 40}, 34) + eye({135, 40}, 34) +
               twice(inkLine("M158 14L180 -2M146 4L158 -14", 6) + fill(ellipse({52, 298}, {15, 11}), kRose.dark)) +
               inkLine("M-42 326Q0 350 42 326"));
});

const ToyDesign kTurtle("turtle", {kLime, kLeaf}, [](Toy& toy) {
    // The shell goes on last and hides the inner ends of flippers, tail and head. Its brown rim is
    // a little larger than the green plate, 305 by 268 from the centre against about 302 by 258,
    // so a thin edge shows. Lime parts and green plate match tones 0 and 1.
    toy.pair("M130 -190C200 -280 330 -300 338 -205C340 -130 280 -100 230 -90Z", kLime)
        .pair("M220 100C300 130 345 200 322 250C290 305 190 270 140 200Z", kLime)
        .piece(leaf({0, 215}, {0, 400}, 115), kLime)
        .piece(ellipse({0, -325}, {112, 100}), kLime)
        .paint(smile({0, -374}, 125))
        .piece(scalloped({0, 3}, {305, 268}, 18, 10), kBrown)
        .piece(roundedPolygon({{-85, -255},
                               {85, -255},
                               {222, -180},
                               {302, 3},
                               {222, 186},
                               {85, 260},
                               {-85, 260},
                               {-222, 186},
                               {-302, 3},
                               {-222, -180}},
                              70),
               kLeaf);
});

const ToyDesign kDuck("duck", {kOrange, kYellow}, [](Toy& toy) {
    // The beak's root and the end of its line at x = -255 lie inside the head, a circle of radius
    // 158 round (-105, -215), so both come before it. The wing follows the body and has the orange
    // of tone 0.
    toy.piece("M-235 -235Q-300 -215-358 -228C-365 -170-310 -135-225 -150Z", kOrange)
        .paint(stroke("M-345 -195Q-300 -178-255 -188", kOrange.dark, 6))
        .piece(circle({-105, -215}, 158) +
                   "M-190 -90H0C60 -10 200 -10 260 -50Q300 -85 335 -120C380 60 345 355 100 355H-110"
                   "C-290 355-350 230-345 120C-340 20-290 -20-190 -50Z",
               kYellow)
        .piece("M-50 78H150Q195 76 222 62C225 150 120 180 72 224Q40 254 0 251C-60 248-102 170-98 120Q-94 80-50 78Z",
               kOrange)
        .paint(eye({-172, -250}, 27) + cheek({-135, -196}, 26));
});

// Lilac bubbles, which show on the white ghost whether they are popped or not.
const ToyDesign kGhost("ghost", {kLilac}, [](Toy& toy) {
    // The arms start at x = 200, well inside the body, which covers their roots. The body's tone
    // is put together by hand as light, base and dark.
    toy.pair(leaf({200, 40}, {362, -85}, 115), kSnow)
        .piece(symmetric("M0 -375C180 -375 258 -250 262 -90C265 50 295 150 298 280C298 375 175 375 158 295"
                         "C140 375 18 375 0 295"),
               {kWhite, "#e3e4ff", kLilac.dark})
        .paint(eye({-92, -105}, 33) + eye({92, -105}, 33) + grin({0, -85}, 78) + twice(cheek({128, -48}, 24)));
});

const ToyDesign kButterfly("butterfly", {kPink}, [](Toy& toy) {
    // Each wing's path is used twice, for the piece and for its yellow border. That stroke of 22
    // is centred on the edge, so 11 units fall inside the wing.
    const Path upperWing = "M30 -20C20 -200 90 -370 250 -370C380 -370 365 -140 310 -70C250 10 130 10 30 -20Z";
    const Path lowerWing = "M30 0C160 -10 285 50 298 200C335 390 130 400 80 290C50 220 25 120 30 0Z";
    toy.limbs("M12 -260Q25 -350 62 -385", 12, kPurple)
        .pair(circle({66, -388}, 18), kYellow)
        .pair(lowerWing, kPink)
        .print(stroke(lowerWing, kYellow.base, 22) + fill(circle({150, 40}, 14), kWhite))
        .pair(upperWing, kPink)
        .print(stroke(upperWing, kYellow.base, 22) + fill(circle({190, -42}, 14) + circle({130, -42}, 11), kWhite))
        .piece(box({0, 55}, {98, 470}, kRound), kPurple)
        .piece(circle({0, -222}, 56), kPurple)
        .paint(smile({0, -226}, 92));
});

const ToyDesign kLion("lion", {kYellow, toneOf("#ee7a22")}, [](Toy& toy) {
    // The same colour as the second tone above, which the bubbles of band 1 take; change both
    // together.
    const Tone mane = toneOf("#ee7a22");
    // The strokes of the mane end at least 14 units outside the face, a circle of radius 250. The
    // ears reach about 18 units into that circle and come first, so that the face overlaps them.
    toy.piece(scalloped({}, {366, 376}, 26, 20), mane)
        .print(twice(
            stroke("M0 -285V-232M48 -280L40 -232M88 -272L76 -228M232 -170L205 -140M268 -100L236 -84", mane.dark, 7)))
        .pair(circle({158, -200}, 52), kYellow)
        .piece(circle({0, 36}, 250), kYellow)
        .inlay(circle({-36, 122}, 48) + circle({36, 122}, 48), kCream)
        .paint(eye({-52, 8}, 25) + eye({52, 8}, 25) + twice(inkLine("M0 100V120Q18 156 58 130", 7)) +
               plastic(roundedPolygon({{-42, 58}, {42, 58}, {0, 112}}, 16), kCocoa, {1, 3, 4}) +
               twice(fill(circle({48, 104}, 4) + circle({66, 112}, 4), kCocoa.base)));
});

}  // namespace
}  // namespace art
