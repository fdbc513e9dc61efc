// The pop-it toys that are shapes, vehicles and other things.

#include "art/popit/Toy.h"

namespace art {
namespace {

// The inlay has to follow the tyre directly, because it goes to whichever piece was added last.
// The hub is painted on that same tyre, and paint is not mirrored, so a second wheel needs a call
// of its own.
void addWheel(Toy& toy, Point centre, double radius) {
    toy.piece(circle(centre, radius), kNight).inlay(circle(centre, radius * 0.56), kSnow);
    toy.paint(ball(centre, radius * 0.22, kGrey));
}

/// A pane of glass with a streak of light.
Svg pane(const Path& shape, Point streak) {
    // The ink goes down first and 4 wider than the glass, so that only a frame of it stays in
    // view. The streak is cut to the glass, since it is 120 high and would stick out of smaller
    // panes.
    return grown(shape, kInk, 4) + fill(shape, kSky.face()) +
           clip(shape, place(streak, stroke("M-30 60L30 -60", kWhite, 16, 0.7)));
}

Svg porthole(Point centre, double radius) {
    return ball(centre, radius, kSnow) + pane(circle(centre, radius * 0.66), centre - Point{8, 0});
}

const ToyDesign kPresent("present", kSixColours, [](Toy& toy) {
    // Band 0 gets no stripe on the box, and the lid takes kRed, the tone of that band. The ribbon
    // is printed twice, once on the box and once on the lid, because a print lands only on the
    // piece added last.
    toy.striped(box({0, 45}, {580, 500}, 34), {1, 2, 3, 4, 5})
        .print(fill(box({}, {14, 700}), kRose.base))
        .pair("M0 -305C60 -420 215 -440 215 -350C215 -285 90 -285 0 -305Z", kPink)
        .inlay(leaf({40, -318}, {165, -358}, 36), {kWhite, kPink.dark, kPink.dark})
        .piece(box({0, -238}, {640, 104}, 28), kRed)
        .print(fill(box({}, {14, 700}), kRose.base))
        .piece(box({0, -316}, {76, 66}, 26), kPink);
});

const ToyDesign kBalloon("balloon", kSixColours, [](Toy& toy) {
    toy.limb("M0 350C0 410 70 415 110 385S190 350 230 400", 9, kPink)
        .piece(roundedPolygon({{0, 300}, {52, 368}, {-52, 368}}, 12), kPurple)
        .striped(symmetric("M0 -360C190 -360 308 -220 308 -35C308 160 170 305 0 330"))
        .paint(stroke("M-200 -228Q-160 -295-85 -315", kWhite, 20, 0.7));
});

const ToyDesign kHeart("heart", kSixColours, [](Toy& toy) {
    toy.striped(symmetric("M0 -212C70 -350 350 -345 350 -110C350 70 140 240 22 322Q12 330 0 330"));
});

const ToyDesign kStar("star", kSixColours, [](Toy& toy) {
    constexpr Point kHub{0, 27};
    toy.piece(roundedPolygon(starCorners(kHub, 402, 208), 55), {kWhite, kRed.base, kPurple.dark});
    for (int arm = 0; arm < 5; ++arm) {
        // Each sector spans 72 degrees, so five close the circle. The far side of the triangle
        // runs 700 x cos 36, about 566, from the hub, well past the points of the star at 402, and
        // print cuts off the surplus.
        const Path sector = polygon({kHub, kHub + polar(700, 72 * arm - 36), kHub + polar(700, 72 * arm + 36)});
        toy.print(fill(sector, kSixColours[arm + 1].base));
    }
    // The hub goes on after the sectors, since prints pile up in call order, and covers the point
    // where all five meet. Its red is tone 0, which the arms skip.
    toy.inlay(circle(kHub, 148), kRed);
});

const ToyDesign kHotAirBalloon("hot-air balloon", kSixColours, [](Toy& toy) {
    toy.limbs("M58 305L52 395M20 305L18 395", 7, kCream)
        .piece(roundedPolygon({{-80, 385}, {80, 385}, {64, 478}, {-64, 478}}, 18), kBrown)
        .print(stroke("M-90 425H90M-90 452H90M-35 385V480M0 385V480M35 385V480", kBrown.dark, 4))
        .piece(box({0, 388}, {184, 26}, kRound), kBrown)
        .striped(symmetric("M0 -352C190 -352 312 -260 312 -120C312 50 120 170 68 305L0 305"))
        .piece(box({0, 310}, {160, 26}, kRound), kPink);
});

const ToyDesign kCrown("crown", {kYellow}, [](Toy& toy) {
    // The side jewels are drawn once and mirrored by twice, so the blue gem at 110 also appears at
    // -110. The red one is already on the middle line and stays outside that call.
    toy.piece(symmetric("M0 -372L150 -90L312 -268Q365 -120 282 150L275 300L0 300"), kYellow)
        .piece(box({0, 258}, {580, 120}, 40), kYellow)
        .piece(circle({0, -358}, 42), kRed)
        .pair(circle({310, -275}, 36), kBlue)
        .paint(gem({0, 168}, 36, kRed) + twice(gem({110, 168}, 27, kBlue) + ball({215, 168}, 20, kGreen)));
});

const ToyDesign kKite("kite", {kRed, kOrange, kYellow, kGreen, kBlue, kPurple, kPink}, [](Toy& toy) {
    toy.limb("M0 360C60 430 130 400 180 345S290 250 345 300", 9, kNight);
    const std::vector<std::pair<Point, Tone>> bows{{{120, 392}, kYellow}, {{215, 310}, kRed}, {{318, 282}, kGreen}};
    for (const auto& [knot, tone] : bows) {
        // The corners are listed so that two sides cross at the knot, which makes two triangles, a
        // bow, out of four points. For the knot at (120, 392) they run (88, 367), (128, 352),
        // (112, 432), (152, 417).
        toy.piece(polygon({knot + Point{-32, -25}, knot + Point{8, -40}, knot + Point{-8, 40}, knot + Point{32, 25}}),
                  tone);
    }
    toy.striped(roundedPolygon({{0, -362}, {352, -10}, {0, 385}, {-352, -10}}, 22));
});

const ToyDesign kBus("bus", {kYellow}, [](Toy& toy) {
    toy.piece(
        "M-280 -250H250Q325 -250 340 -160L352 -20V215Q352 255 312 255H-300Q-340 255-340 215V-190Q-340 -250-280 -250Z",
        kYellow);
    for (const int x : {-255, -130, -5, 120}) toy.paint(pane(box({x, -84}, {102, 94}, 16), {x - 10, -84}));
    toy.paint(pane(roundedPolygon({{195, -131}, {322, -131}, {332, -37}, {195, -37}}, 16), {250, -84}))
        .piece(box({342, 150}, {34, 58}, 16), kOrange)
        .piece(box({6, 252}, {716, 34}, kRound), kGrey);
    for (const int x : {-190, 200}) addWheel(toy, {x, 296}, 66);
});

const ToyDesign kMug("mug", {kTeal}, [](Toy& toy) {
    // Steam, saucer and handle come before the mug itself, so that it covers the ends of the
    // handle at x = 210 and 200, which lie inside its side at 230.
    toy.limb("M-110 -300q-35 -30 0 -55t0 -45M0 -300q-35 -30 0 -55t0 -45M110 -300q-35 -30 0 -55t0 -45", 18, kSnow)
        .piece(ellipse({20, 255}, {330, 48}), kPink)
        .limb("M210 -120C400 -160 400 150 200 120", 58, kTeal)
        .piece("M-230 -235H230V150Q230 250 130 250H-130Q-230 250-230 150Z", kTeal)
        .piece(ellipse({0, -238}, {232, 40}), kMint)
        .inlay(ellipse({0, -236}, {204, 26}), kCocoa);
});

const ToyDesign kSun("sun", {kYellow}, [](Toy& toy) {
    // The disc of radius 290 covers the inner corners of the star at 268, so only the tips, out to
    // 378, show as rays.
    toy.piece(roundedPolygon(starCorners({}, 378, 268, 12), 20), kOrange)
        .piece(circle({}, 290), kYellow)
        .paint(eye({-48, -30}, 21) + eye({48, -30}, 21) + grin({0, 22}, 92) + twice(cheek({80, 14}, 21)));
});

const ToyDesign kCar("car", {kRed, kRed, kOrange, kYellow, kSnow}, [](Toy& toy) {
    // Band 4 has no stripe, so the fifth tone colours only its bubbles. The wheels can be a pair
    // because an inlay is mirrored along with its piece.
    toy.striped(
           "M-120 -278H115C190 -278 225 -150 250 -85C330 -80 358 -50 358 20V160Q358 200 318 200H-318Q-358 200-358 "
           "160V0C-358 -60-320 -85-255 -88C-235 -170-200 -278-120 -278Z",
           {0, 1, 2, 3})
        .paint(pane(roundedPolygon({{-180, -172}, {-12, -172}, {-12, -82}, {-215, -82}}, 18), {-110, -125}) +
               pane(roundedPolygon({{12, -172}, {175, -172}, {212, -82}, {12, -82}}, 18), {80, -125}))
        .piece(ellipse({346, 52}, {20, 32}), kSnow)
        .pair(circle({230, 221}, 78), kNight)
        .inlay(circle({230, 221}, 46), kGrey);
});

const ToyDesign kRocket("rocket", {kRed, kYellow, kSky, kRed, kYellow, kSky}, [](Toy& toy) {
    toy.piece(leaf({0, 270}, {0, 445}, 160), kOrange)
        .inlay(leaf({0, 280}, {0, 395}, 85), kYellow)
        .pair("M140 30C240 100 275 200 268 345Q215 300 140 298Z", kRed)
        .striped(symmetric("M0 -405C100 -330 160 -200 160 -20C160 100 155 220 148 300L0 300"))
        .paint(porthole({0, -168}, 46));
});

const ToyDesign kLorry("lorry", {kYellow, kRed, kOrange, kGreen, kBlue, kPurple}, [](Toy& toy) {
    // Cab and load are striped separately but from the same bubbles, so the join between two bands
    // that are neighbours in both comes out at the same height.
    toy.piece(box({-35, 295}, {700, 40}, kRound), kGrey)
        .striped("M-130 -135H-300Q-335 -135-345 -100L-385 60V255Q-385 290-350 290H-130Z", {0, 3, 4, 5})
        .paint(pane(roundedPolygon({{-318, -108}, {-232, -108}, {-232, 30}, {-352, 30}}, 16), {-290, -40}))
        .striped(box({93, -2}, {454, 590}, 26))
        .piece(ellipse({-380, 165}, {16, 30}), kYellow);
    for (const int x : {-235, 60, 210}) addWheel(toy, {x, 346}, 62);
});

// Sky-blue bubbles on the white sail.
const ToyDesign kSailingBoat("sailing boat", {kSky, kYellow, kRed}, [](Toy& toy) {
    // The mast stands in the gap between the sails, whose upright sides are at x = -78 and -38.
    // The hull has to come after it to hide its foot, and the waves come last to run across the
    // hull.
    toy.piece("M-58 -412L60 -385L-58 -352Z", kGreen)
        .limb("M-58 170V-410", 16, kBrown)
        .piece("M-38 -355C130 -345 310 -120 325 122H-38Z", kSnow)
        .piece("M-78 -300V122H-310C-270 -20-190 -190-78 -300Z", kYellow)
        .piece(symmetric("M0 155L358 155Q352 290 285 350L0 350"), kRed)
        .limb("M-335 372q42 -36 84 0t84 0t84 0t84 0t84 0t84 0t84 0t84 0", 32, kBlue);
});

const ToyDesign kAeroplane("aeroplane", {kBlue, kRed}, [](Toy& toy) {
    toy.piece("M-115 -50L-135 -290Q-130 -335-80 -330Q-35 -325 150 -50Z", kRed)
        .piece(
            "M-372 -195Q-372 -240-320 -235Q-270 -230-175 -72H200C300 -72 367 0 367 66Q367 120 290 120H-230"
            "C-330 110-372 0-372 -80Z",
            kBlue)
        .paint(pane("M258 -45Q310 -22 338 16H258Z", {285, -10}))
        .piece("M-114 106H140C40 250-40 345-90 345Q-145 345-140 290Z", kRed);
});

const ToyDesign kBell("bell", {kYellow}, [](Toy& toy) {
    // The small red knot is added after the two loops, since they meet in a point at (0, -378)
    // that it has to cover.
    toy.piece(circle({0, 305}, 66), kOrange)
        .piece(symmetric("M0 -368C130 -368 185 -280 198 -130C210 0 250 90 300 170L0 170"), kYellow)
        .piece(box({0, 208}, {630, 100}, kRound), kYellow)
        .pair("M0 -378C50 -425 150 -440 150 -380C150 -335 70 -355 0 -378Z", kRed)
        .piece(circle({0, -382}, 25), kRed);
});

// Icy bubbles, which show on the white snow whether they are popped or not. The two on the head stand on a woolly
// hat, pulled down to the eyes, so that they do not read as a second pair.
const ToyDesign kSnowman("snowman", {kSky}, [](Toy& toy) {
    // The face is painted on the head before the scarf and the hat are added, so those lie over
    // it. The cap is written out in full because symmetric cannot read an arc.
    toy.limb("M190 10L340 -110M290 -70L300 -150M290 -70L375 -55M-190 10L-285 -110M-255 -72L-300 -62", 17, kBrown)
        .piece(box({0, 128}, {530, 480}, 215), kSnow)
        .piece(circle({0, -228}, 138), kSnow)
        .paint(eye({-52, -218}, 16) + eye({52, -218}, 16) + inkLine("M-44 -165Q0 -135 44 -165", 7) +
               plastic("M-6 -210Q-22 -194-6 -178L82 -186Z", kOrange, {1, 3, 0}))
        .piece(roundedPolygon({{95, -120}, {140, -140}, {235, -75}, {195, -35}}, 10), kRed)
        .piece(box({0, -108}, {270, 42}, kRound), kRed)
        .piece(circle({0, -380}, 34), kSnow)
        .piece("M-141 -250A142 142 0 0 1 141 -250Z", kBlue)
        .piece(box({0, -250}, {300, 26}, kRound), kSnow)
        .print(stroke("M-120 -262V-238M-80 -262V-238M-40 -262V-238M0 -262V-238M40 -262V-238M80 -262V-238M120 -262V-238",
                      kSnow.dark, 3));
});

const ToyDesign kHouse("house", {kRed, kSky, kYellow}, [](Toy& toy) {
    // The chimney comes before the roof, which hides its foot. The window bars are drawn only for
    // the right window, round (160, 9), since a print on a pair is mirrored with it.
    toy.piece(box({205, -315}, {70, 150}, 10), kBrown)
        .piece(box({0, 130}, {540, 480}, 18), kYellow)
        .piece(symmetric("M0 -415L345 -175Q375 -95 320 -95L0 -95"), kRed)
        .pair(box({160, 9}, {176, 174}, 16), kSky)
        .print(stroke("M160 -80V100M70 9H250", kWhite, 6))
        .piece("M-62 368V180A62 62 0 0 1 62 180V368Z", kBrown)
        .paint(ball({34, 265}, 12, kYellow) + pane(circle({0, 185}, 26), {-4, 185}));
});

}  // namespace
}  // namespace art
