// The pop-it toys that are fruit, sweets and plants.

#include <algorithm>

#include "art/popit/Toy.h"

namespace art {
namespace {

Svg sprinkles(const std::vector<Point>& spots) {
    Svg drawing;
    // Odd spots are white and even ones walk through the rainbow in steps of two from index 2, the
    // modulo keeping any number of spots in range. Each sprinkle is turned 67 further than the
    // last, so that neighbours do not lie parallel.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Color& color = i % 2 ? kWhite : kRainbow[(2 + i) % kRainbow.size()].base;
        drawing += place(spots[i], stroke("M-9 0H9", color, 9), 1, 67.0 * i);
    }
    return drawing;
}

/// A criss-cross of lines that are `cell` apart along each axis, and cross at `crossing`.
Svg lattice(Point crossing, Size cell, const Color& color) {
    Path lines;
    // Nineteen parallel lines, each reaching nine cells either way from its own point. With a cell
    // of 82 by 152 that is 738 across and 1368 down, well past any toy, so the caller has to see
    // to the trimming.
    for (int i = -9; i <= 9; ++i) {
        const Point through = crossing + Point{i * cell.x, 0};
        lines += cat("M", through - cell * 9, "L", through + cell * 9);
    }
    // Only one direction is drawn above; the mirror image about x = 0 gives the other. The two
    // cross at `crossing` only if its x is a multiple of half a cell, as with 41 for 82 and 47.8
    // for 95.6.
    return twice(stroke(lines, color, 5, 0.55));
}

Svg seed(Point centre, const Color& color) {
    // From 12 below the centre to 14 above it, so a seed is 26 tall and always points up.
    return fill(leaf(centre + Point{0, 12}, centre - Point{0, 14}, 15), color);
}

// The name is what a board's `drawing` must hold, and the place of a tone in the list is the band
// whose bubbles take it.
const ToyDesign kApple("apple", kSixColours, [](Toy& toy) {
    // The stalk's foot at y = -270 lies just below the dip in the apple's top at -278, so the body
    // has to come later to cover it.
    toy.limb("M0 -270Q-5 -345-40 -395", 30, kBrown)
        .piece(leaf({5, -315}, {190, -400}, 95), kGreen)
        .paint(stroke("M25 -324L140 -377", kGreen.dark, 5))
        .striped(symmetric("M0 -278C110 -345 325 -310 325 -60C325 140 215 325 100 325C55 325 35 302 0 302"));
});

const ToyDesign kCupcake("cupcake", {kPink, kRose, kSky, kBlue, kPurple}, [](Toy& toy) {
    // Built from the bottom up, each layer of icing overlapping the one below: the top box ends at
    // y = -185 and the next starts at -204. The case takes tones 2 to 4, and the icing repeats 1
    // and 0. The cherry follows its stalk and hides the foot.
    toy.striped(roundedPolygon({{-280, -10}, {280, -10}, {195, 320}, {-195, 320}}, 30), {2, 3, 4})
        .print(twice(stroke("M49 0L40 330M152 0L105 330", kWhite, 6, 0.3)))
        .piece(symmetric("M0 -120L230 -125C325 -110 325 5 240 8Q190 22 150 4Q110 26 70 6Q35 24 0 8"), kRose)
        .paint(sprinkles({{-180, -25}, {-60, -70}, {60, -30}, {180, -72}}))
        .piece(box({0, -150}, {450, 108}, kRound) + box({0, -243}, {270, 116}, kRound), kPink)
        .limb("M5 -365Q15 -400 45 -410", 9, kLeaf)
        .piece(circle({0, -335}, 44), kRed)
        .paint(glint({0, -335}, 42));
});

const ToyDesign kPineapple("pineapple", {kYellow}, [](Toy& toy) {
    // Only the lines above y = 0 are kept, and the lower half is their reflection. Each line runs
    // on into its own mirror image at the middle, and the nearest crossings lie at -48.8 and 48.8.
    const Svg skin = clip(box({0, -200}, {600, 400}), lattice({47.8, -48.8}, {95.6, 195.2}, kOrange.dark));
    // The crown goes from the outer leaves to the central one, and the fruit then covers the feet,
    // which lie below its top at y = -312.
    toy.pair(leaf({20, -280}, {235, -385}, 90), kLeaf)
        .pair(leaf({5, -270}, {140, -470}, 100), kGreen)
        .piece(leaf({0, -270}, {0, -495}, 105), kLeaf)
        .piece(symmetric("M0 -312C170 -312 258 -220 258 0C258 220 170 312 0 312"), {kWhite, kYellow.base, kOrange.dark})
        .print(skin + stretch({1, -1}, skin));
});

const ToyDesign kFirTree("fir tree", {kLeaf}, [](Toy& toy) {
    // The tiers go on from the bottom up, so that each hem hangs over the tier below: the middle
    // one reaches y = 138 on the axis, where the lowest starts at 60. The baubles sit at the tips
    // of the tiers and must move with them.
    toy.piece(box({0, 360}, {130, 100}, 18), kBrown)
        .piece(symmetric("M0 60L215 110L340 325Q170 362 0 350"), kLeaf)
        .piece(symmetric("M0 -130L140 -100L285 115Q140 150 0 138"), kLeaf)
        .piece(symmetric("M0 -392L195 -75Q100 -52 0 -62"), kLeaf)
        .pair(circle({192, -58}, 22), kRed)
        .pair(circle({282, 132}, 22), kYellow)
        .pair(circle({332, 340}, 22), kPink)
        .piece(roundedPolygon(starCorners({0, -380}, 56, 28), 8), kYellow);
});

// Green comes first for the leaves, and the root's stripes use tones 1 to 4.
const ToyDesign kCarrot(
    "carrot", {kGreen, toneOf("#ffb03a"), kOrange, toneOf("#ff8324"), toneOf("#fa7028")}, [](Toy& toy) {
        // The leaves start at y = -80 and -70, below the root's top at -112, so the root has to
        // follow them.
        toy.piece(leaf({0, -80}, {0, -405}, 135), kLeaf)
            .pair(leaf({25, -70}, {225, -360}, 165), kGreen)
            .striped(symmetric("M0 -112C130 -112 205 -85 202 20C198 130 90 340 22 412Q12 424 0 424"), {1, 2, 3, 4})
            .print(stroke("M-200 82H-150M200 -15H130M130 176H90M-70 290H-10M60 335H15", kOrange.dark, 7));
    });

const ToyDesign kPear("pear", {kLime}, [](Toy& toy) {
    // Stalk and leaf start inside the pear, whose top is at y = -335, and are covered by it.
    toy.limb("M0 -320Q0 -380 30 -420", 26, kBrown)
        .piece(leaf({-5, -355}, {-190, -410}, 90), kLeaf)
        .piece(symmetric("M0 -335C95 -335 125 -270 145 -190C170 -90 275 -40 275 115C275 270 140 335 0 335"), kLime)
        .paint(stroke("M-12 308L12 322M12 308L-12 322", kBrown.dark, 6));
});

const ToyDesign kCactus("cactus", {kGreen}, [](Toy& toy) {
    // Spines for the right arm and the right side of the trunk only; the left ones are made from
    // them below.
    const Svg spines =
        stroke("M272 -110l26 -14M274 -20h28M262 140l24 16M78 -200l26 -12M78 -90h28M78 20h26", kLeaf.dark, 8);
    // The left arm leaves the trunk at y = 84 and the right one at 159. The mirrored spines are
    // therefore raised by the same 75: the one at (274, -20) lands at (-274, -95). Move an arm and
    // that offset has to change too.
    toy.limb("M0 84H-110Q-216 84-216 -20V-185M0 159H110Q216 159 216 55V-110", 112, kGreen)
        .piece(box({0, 10}, {152, 730}, 76), kGreen)
        .paint(spines + place({0, -75}, stretch({-1, 1}, spines)))
        .piece(roundedPolygon({{-150, 350}, {150, 350}, {130, 422}, {-130, 422}}, 14), kOrange)
        .piece(box({0, 358}, {340, 42}, 16), kOrange)
        .piece(scalloped({58, -362}, {50, 50}, 6, 20), kPink)
        .paint(ball({58, -362}, 17, kYellow));
});

const ToyDesign kIceCream("ice cream", {kPink, kMint, kMint, kCream, kCream, kCream}, [](Toy& toy) {
    // The cone comes first and the scoops cover its top edge, then each other's, going up. The
    // tones run the other way, from the top: pink for band 0, mint for 1 and 2, cream for 3 to 5.
    toy.piece(symmetric("M0 40L255 40L112 365Q70 428 0 428"), kCream)
        .print(lattice({41, 108}, {82, 152}, kCream.dark))
        .piece(symmetric("M0 -170L200 -165Q280 -140 285 -60C335 -30 325 58 258 58Q228 58 206 42Q155 78 103 46"
                         "Q52 78 0 46"),
               kMint)
        .paint(smile({0, -92}, 150))
        .piece(
            symmetric("M0 -405C140 -405 215 -320 228 -220C262 -150 195 -115 132 -136Q88 -118 44 -136Q22 -128 0 -128"),
            kPink);
});

const ToyDesign kCake("birthday cake", {kCocoa, kYellow, kSky, kRose, kPink, kPurple}, [](Toy& toy) {
    // The candles end at y = -280 and the top tier starts at -290, so they are drawn before it and
    // stand in the cake. Their stripes are 400 long on a candle 24 wide and rely on print() to be
    // cut to it.
    for (const int x : {-70, 0, 70}) {
        toy.piece(box({x, -320}, {24, 80}, 8), x == 0 ? kBlue : kGreen)
            .print(stroke("M-200 -300H200M-200 -326H200", kWhite, 9))
            .piece(leaf({x, -364}, {x, -428}, 36), kOrange)
            .paint(fill(leaf({x, -369}, {x, -402}, 18), kYellow.light));
    }
    // From the top tier down, each next one overlapping the last. The bottom tier takes tones 0 to
    // 3, while the pink and purple of the others repeat tones 4 and 5 for the bubbles on them.
    toy.piece(box({0, -230}, {230, 120}, 34), kPurple)
        .piece(box({0, -125}, {420, 125}, 34), kPink)
        .striped(box({0, 105}, {600, 385}, 40), {0, 1, 2, 3})
        .piece(box({0, 312}, {700, 44}, kRound), kSnow)
        .pair(circle({255, -108}, 26) + circle({165, -208}, 24), kRed);
});

const ToyDesign kDoughnut("doughnut", {kCream, kPink, kPink}, [](Toy& toy) {
    // Two half circles with sweep flag 0, so the hole runs anticlockwise. Under SVG's default fill
    // rule a hole stays open only if it winds against the outline round it, so keep the direction
    // when changing the size.
    const Path hole = "M-68 0A68 68 0 0 0 68 0A68 68 0 0 0-68 0Z";
    // Twelve sprinkles on a circle of 208 and six on one of 125, both within the icing, which
    // starts 80 from the centre. That leaves 12 units of dough showing round the hole of 68.
    std::vector<Point> spots = regularCorners({}, 208, 12);
    std::ranges::copy(regularCorners({}, 125, 6, 30), std::back_inserter(spots));
    toy.piece(circle({}, 348) + hole, {kWhite, "#f5c27a", kBrown.base})
        .piece(scalloped({}, {258, 260}, 12, 18, 15) + "M-80 0A80 80 0 0 0 80 0A80 80 0 0 0-80 0Z", kPink)
        .paint(sprinkles(spots));
});

const ToyDesign kStrawberry("strawberry", {kRed, kGreen}, [](Toy& toy) {
    toy.piece(symmetric("M0 -268C170 -290 305 -250 298 -110C290 50 120 378 0 378"), kRed);
    // Spots on the right side only; twice() adds those on the left.
    for (const Point spot : std::vector<Point>{{252, -178}, {245, -25}, {198, 60}, {152, 145}, {105, 228}, {55, 308}}) {
        toy.paint(twice(seed(spot, kYellow.light)));
    }
    // The leafy cap comes last, over the stalk's foot and the top of the berry, in the green of
    // tone 1.
    toy.limb("M0 -340Q0 -375 22 -392", 28, kLeaf)
        .piece(symmetric("M0 -352Q60 -368 110 -350Q170 -375 225 -355L190 -312Q235 -290 250 -250L170 -250L140 -228"
                         "L92 -254L46 -225L0 -254"),
               kGreen);
});

const ToyDesign kPumpkin("pumpkin", {kLeaf, kOrange}, [](Toy& toy) {
    // The ribs go from the outside in, each nearer one taller (500, 530, 548) and overlapping its
    // neighbour. The middle rib's top at y = -174 hides the foot of the stem at -140.
    toy.limb("M40 -200C130 -290 215 -270 195 -225C180 -200 150 -235 200 -290", 12, kGreen)
        .piece(leaf({-30, -190}, {-240, -275}, 110), kGreen)
        .piece("M-62 -140Q-45 -240-42 -330Q10 -385 72 -345Q45 -250 66 -140Z", kLeaf)
        .pair(ellipse({185, 100}, {165, 250}), kOrange)
        .pair(box({120, 100}, {235, 530}, 105), kOrange)
        .piece(box({0, 100}, {282, 548}, 100), kOrange);
});

const ToyDesign kGrapes("grapes", {kGreen, kPurple}, [](Toy& toy) {
    toy.limb("M0 -220Q-5 -330-55 -385M-110 -370L0 -400", 26, kBrown)
        .limb("M-20 -290C-110 -330-190 -320-175 -280C-160 -255-135 -300-215 -335", 11, kGreen)
        .piece(leaf({10, -270}, {300, -305}, 145), kGreen)
        .piece(polygon({{-140, -186}, {140, -186}, {222, -34}, {0, 279}, {-222, -34}}), kPurple);
    // The berries follow the board's bubbles of band 1. With a radius of 58 against 38 for a
    // bubble, 20 units of berry show round each, and the polygon beneath fills the gaps between
    // them.
    Path berries;
    for (const Point spot : toy.spots(1)) berries += circle(spot, 58);
    toy.piece(berries, kPurple);
});

const ToyDesign kChocolate("chocolate bar", {toneOf("#a0603a")}, [](Toy& toy) {
    toy.piece(box({0, 10}, {584, 600}, 22), kCocoa);
    // One square for each bubble, 82 by 80 round a bubble of 76. Its colour repeats the design's
    // only tone, so change both together.
    for (const Point spot : toy.spots(0)) toy.paint(plastic(box(spot, {82, 80}, 8), toneOf("#a0603a"), {2, 2, 0}));
    // The torn foil covers the lower edge of the bar, the red band covers the foil's foot, and the
    // word shares the band's centre.
    toy.piece(
           "M-330 235L-270 285L-200 272L-130 292L-60 274L10 292L80 274L150 292L220 272L275 285L330 235L305 330H-305Z",
           kSnow)
        .piece(box({0, 360}, {610, 100}, 14), kRed)
        .paint(text({0, 360}, "CHOCO", {76, kRed.dark, kYellow.light}));
});

const ToyDesign kToadstool("toadstool", {kCream, kRed, kGreen}, [](Toy& toy) {
    // Cap and grass follow the stem to cover its two ends. The white spots run over the edge of
    // the cap and are printed, not painted.
    toy.piece(symmetric("M0 -100L135 -100C135 30 190 100 195 260L0 260"), kCream)
        .paint(smile({0, 124}, 96))
        .piece(symmetric("M0 -375C190 -375 335 -250 345 -115C345 -50 200 -58 0 -58"), kRed)
        .print(twice(fill(circle({222, -285}, 34) + circle({315, -150}, 26) + circle({85, -352}, 24), kWhite)))
        .piece(symmetric("M0 232L200 232L235 180L258 225L315 190L305 250Q335 335 250 338L0 338"), kGreen);
});

const ToyDesign kTree("tree", {kGreen, kBrown}, [](Toy& toy) {
    toy.piece(symmetric("M0 80L110 80C85 200 90 320 150 385L0 385"), kBrown)
        .piece(scalloped({0, -115}, {350, 275}, 12, 34), kGreen);
    // Scattered unevenly, so the apples are listed one by one and not mirrored. The ball has a
    // radius of 23 and the stalk is 30 long, so only its tip shows; it must be drawn first.
    for (const Point spot : std::vector<Point>{{-222, -285}, {292, -180}, {-280, -5}, {0, -352}, {252, 48}}) {
        toy.paint(stroke(cat("M", spot, "l4 -30"), kBrown.dark, 5) + ball(spot, 23, kRed));
    }
});

const ToyDesign kWatermelon("watermelon", {kRed, kGreen}, [](Toy& toy) {
    // The cream circle reaches y = 196 on the axis (-450 + 646) and the red flesh about 178, which
    // leaves a pale band of 18 above the green rind. The flesh must follow the cream to cover the
    // rest of it.
    toy.piece("M-25 -345Q0 -385 25 -345L345 185Q355 212 330 228Q0 385-330 228Q-355 212-345 185Z", kGreen)
        .print(fill(circle({0, -450}, 646), kCream.light))
        .piece("M-25 -345Q0 -385 25 -345L294 104Q0 252-294 104Z", kRed)
        .paint(seed({0, -305}, kInk) + twice(seed({160, -52}, kInk) + seed({84, 150}, kInk)) + seed({0, 155}, kInk));
});

}  // namespace
}  // namespace art
