/*
 * Builds the table of pop-it boards and hands them out by number. Small helpers make runs of
 * spots, which `sketched` joins, stretches to the board's extent and turns upside down, because
 * sketches have y pointing down and finished boards have it pointing up. `placed` then deals the
 * spots out to colour bands, strictly in the order in which they are listed. That order is
 * therefore part of the data: moving a run within a board recolours its bubbles. The table is
 * built at the first call of `board` and is not changed afterwards.
 */
#include "Classes/PopItTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace popit {
namespace {

// A board is sketched as a few runs of bubbles, in the measure of its drawing under art/popit: from the middle of the
// board, with y pointing down. The sketch is then stretched, by a hair at most, to fill the board's extent exactly.

using Run = std::vector<Spot>;

// The usual distance between neighbours, in sketch units. The stretch to the extent alters it
// slightly, so it is not an exact distance on the finished board.
constexpr double kPitch = 90;
constexpr int kLastSharedDesign = 13;  ///< The boards up to this design share the bubbles of set 1.
constexpr int kSharedSet = 1;

// The other straight runs are built on this. Spots are worked out from `first` rather than from
// the spot before, so rounding errors do not add up, and a count of 0 gives an empty run.
Run line(Spot first, Spot step, int count) {
    Run run;
    for (int i = 0; i < count; ++i) run.push_back({first.x + i * step.x, first.y + i * step.y});
    return run;
}

/// A row that starts at `x`.
Run from(double x, double y, int count, double pitch = kPitch) {
    return line({x, y}, {pitch, 0}, count);
}

/// A centred row.
Run row(double y, int count, double pitch = kPitch) {
    // Half of the row's length lies on either side of 0. Six bubbles at a pitch of 90 run from
    // -225 to 225; an odd count puts one bubble at 0.
    return from(-pitch * (count - 1) / 2, y, count, pitch);
}

/// A column centred on `y`.
Run column(double x, double y, int count, double pitch = kPitch) {
    // Centred like a row, but from the top down: six bubbles at a pitch of 79.2 round y = 0 run
    // from -198 to 198.
    return line({x, y - pitch * (count - 1) / 2}, {0, pitch}, count);
}

/// A run on the right, and its mirror image on the left.
Run both(Run right) {
    // The mirror image goes first and backwards, so that a run given from the middle outwards
    // reads from left to right: 136 and 220 become -220, -136, 136, 220. A spot at x = 0 would
    // come out twice, so middle bubbles are listed separately.
    Run run;
    for (auto spot = right.rbegin(); spot != right.rend(); ++spot) run.push_back({-spot->x, spot->y});
    run.insert(run.end(), right.begin(), right.end());
    return run;
}

// A single bubble as a run, so that it can stand between rows and arcs in a board's list.
Run at(double x, double y) {
    return {{x, y}};
}

/// Bubbles `step` degrees apart round `centre`; the middle of the run lies `degrees` clockwise from straight up.
Run arc(Spot centre, double radius, double degrees, int count, double step) {
    Run run;
    for (int i = 0; i < count; ++i) {
        // Offsets are symmetrical about the middle: two bubbles 24 degrees apart lie at -12 and
        // +12. Degrees become radians for the sine and cosine.
        const double angle = (degrees + (i - (count - 1) / 2.0) * step) * std::numbers::pi / 180;
        // The cosine is subtracted because y points down, which puts 0 degrees above the centre
        // and 180 below it. An arc round y = -450 with radius 691 thus has its lowest point at
        // 241. Along the bottom, clockwise order runs from right to left.
        run.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
    }
    return run;
}

/// A whole circle that starts `degrees` from the top.
Run ring(double radius, int count, double degrees = 0, Spot centre = {}) {
    // The count must not be 0, as it divides the circle.
    const double step = 360.0 / count;
    // `arc` wants the middle of the run, while a ring is given by its first bubble. Six bubbles
    // from 30 degrees have a step of 60, so the middle is 30 + 180 - 30 = 180, and the bubbles run
    // from 30 to 330.
    return arc(centre, radius, degrees + 180 - step / 2, count, step);
}

/// Rows `rise` apart from `top` down, with these numbers of bubbles.
Run rows(double top, double rise, const std::vector<int>& counts, double pitch = kPitch) {
    Run run;
    for (const int count : counts) {
        std::ranges::copy(row(top, count, pitch), std::back_inserter(run));
        // A negative rise builds upwards from the lowest row: from 233 with a rise of -88 the rows
        // lie at 233, 145, 57 and -31. The bands then count from the bottom too.
        top += rise;
    }
    return run;
}

/// A coil that winds outwards clockwise from `radius` at `degrees`, with its bubbles and its turns `pitch` apart.
Run coil(double radius, double degrees, int count, double pitch) {
    // The radius must start above 0, since the size of the turn is found by dividing by it.
    Run run;
    for (int i = 0; i < count; ++i) {
        run.push_back(arc({}, radius, degrees, 1, 0).front());
        // The share of a full turn that covers `pitch` along the circle at the present radius.
        // With radius 34 and pitch 82.5 it is about 0.386, so the next bubble lies 139 degrees
        // further on and 31.9 further out.
        const double turns = pitch / (2 * std::numbers::pi * radius);
        degrees += 360 * turns;
        // Grows after the angle has been advanced, so that both steps use the same share. A whole
        // turn adds about one pitch, which keeps neighbouring windings apart.
        radius += pitch * turns;
    }
    return run;
}

// Gives three bubbles, a pair astride `degrees` and then the tip further out on it, so an arm
// fills a band of three.
Run starArm(double degrees) {
    // The star's middle bubble and inner ring are centred on this same spot in the table. Move
    // them together, or the arms no longer point away from the ring.
    constexpr Spot kHub{0, 27};
    Run arm = arc(kHub, 209, degrees, 2, 24);
    arm.push_back(arc(kHub, 286, degrees, 1, 0).front());
    return arm;
}

// A number of consecutive spots that share a colour. The bubbles of a band need not be neighbours
// on the board; they need only follow one another in the list.
struct Band {
    // Left implicit so that the table can write bands as plain numbers: {6, 5} is two bands, and
    // {24} is one band of 24 bubbles.
    Band(int bubbleCount) : count(bubbleCount) {}
    /// A band that borrows its bubbles from another set.
    Band(int bubbleCount, int ownColour, int ownSet) : count(bubbleCount), colour(ownColour), set(ownSet) {}

    int count;
    // Read only when `set` is not 0. Otherwise the band's place in the list decides the colour.
    int colour = 0;
    // Zero means that nothing is borrowed, so a borrowed set needs another number.
    int set = 0;
};

// The table gives these four numbers in this order. On a finished board y points up, so `bottom`
// is the smaller value.
struct Extent {
    double left, right, bottom, top;
};

// The spots must not be empty, because there is no smallest or largest of none. For a sketch,
// whose y points down, `bottom` is also the smallest y, though that edge is drawn at the top.
Extent extentOf(const Run& spots) {
    const auto [left, right] = std::ranges::minmax(spots, {}, &Spot::x);
    const auto [bottom, top] = std::ranges::minmax(spots, {}, &Spot::y);
    return {left.x, right.x, bottom.y, top.y};
}

/// A board whose positions are given as they stand.
Board placed(std::string drawing, int design, const std::vector<Band>& bands, const Run& positions) {
    const Extent extent = extentOf(positions);
    // The centre is the middle of the outermost positions, not the average of the bubbles. An
    // extent of 150.75 to 617.25 by 317.55 to 784.05 gives (384, 550.8), however the bubbles are
    // spread inside it.
    Board made{std::move(drawing), design, {(extent.left + extent.right) / 2, (extent.bottom + extent.top) / 2}, {}};
    // Design 12 takes set 1, while design 20 takes set 20.
    const int usualSet = design <= kLastSharedDesign ? kSharedSet : design;
    for (int index = 0; const Band& band : bands) {
        const bool borrows = band.set != 0;
        for (int i = 0; i < band.count; ++i) {
            // The number of bubbles made so far is the index of the next free position. The bands
            // must add up to the number of positions: `at` throws if they ask for more, and
            // positions left over get no bubble. Bands count from 0 and colours from 1, so the
            // third plain band is band 2 in colour 3. A band {3, 1, 5} takes colour 1 of set 5 but
            // keeps its own band number.
            made.bubbles.push_back({index, borrows ? band.colour : index + 1, borrows ? band.set : usualSet,
                                    positions.at(made.bubbles.size())});
        }
        ++index;
    }
    return made;
}

Board sketched(std::string drawing, int design, const std::vector<Band>& bands, const Extent& extent,
               const std::vector<Run>& runs) {
    // Joined in the order given, which is the order in which `placed` hands the spots to the
    // bands.
    Run spots;
    for (const Run& run : runs) spots.insert(spots.end(), run.begin(), run.end());
    // The sketch needs some width and some height. A lone row or column would make `fit` divide by
    // zero.
    const Extent sketch = extentOf(spots);
    // Maps the range from `low` to `high` onto the one from `start` to `end`, rounded to two
    // decimals. In a row from -233.25 to 233.25, the spot at -139.95 is a fifth of the way along,
    // so between 150.75 and 617.25 it lands on 244.05.
    const auto fit = [](double value, double low, double high, double start, double end) {
        return std::round(std::lerp(start, end, (value - low) / (high - low)) * 100) / 100;
    };
    for (Spot& spot : spots) {
        // Top and bottom are swapped for y, and this is what turns the sketch over: its smallest y
        // lands on the top of the extent.
        spot = {fit(spot.x, sketch.left, sketch.right, extent.left, extent.right),
                fit(spot.y, sketch.bottom, sketch.top, extent.top, extent.bottom)};
    }
    return placed(std::move(drawing), design, bands, spots);
}

// clang-format off
std::vector<Board> allBoards() {
    // An entry's place here is its board number, by which the shop names its picture and stores
    // its ownership, so inserting or moving an entry shifts the boards after it. Runs must match
    // the bands in number and order. The star's band of 7 is its middle bubble and a ring of 6,
    // and its five arms fill the bands of 3. A band may span several runs: the whale's 10 is a row
    // of 6 and a row of 4. Boards with fixed positions use `placed` and have y pointing up
    // already.
    return {
        sketched("present", 1, {6, 6, 6, 6, 6, 6}, {150.75, 617.25, 317.55, 784.05},
                 {rows(-233.25, 93.3, {6, 6, 6, 6, 6, 6}, 93.3)}),
        placed("balloon", 2, {3, 5, 6, 6, 5, 3},
               {{288.43, 784.05}, {384, 782.92}, {477.3, 782.92},
                {193.99, 691.49}, {286.15, 690.36}, {380.59, 690.36}, {475.02, 689.23}, {568.32, 690.36},
                {146.2, 596.66}, {240.64, 596.66}, {333.94, 596.66}, {428.37, 596.66}, {522.81, 596.66},
                {617.24, 595.53},
                {147.34, 502.97}, {241.78, 504.1}, {335.07, 504.1}, {429.51, 502.97}, {522.81, 502.97},
                {618.38, 502.97},
                {195.13, 409.27}, {288.43, 409.27}, {384, 409.27}, {477.3, 409.27}, {571.73, 409.27},
                {288.43, 314.45}, {382.86, 315.58}, {476.16, 314.45}}),
        sketched("apple", 3, {3, 5, 6, 6, 5, {3, 1, 5}}, {149.62, 624.07, 314.45, 784.05},
                 {at(-135, -235), at(0, -222), at(135, -235), rows(-138, 93.3, {5, 6, 6, 5, 3}, 95)}),
        sketched("heart", 4, {2, 7, 7, 6, 4, {1, 1, 5}}, {99.55, 665.03, 316.71, 787.44},
                 {row(-235, 2, 340), rows(-141, 94, {7, 7}, 94.3), row(47, 6, 88), row(141, 4, 88), row(235, 1)}),
        sketched("star", 5, {7, 3, 3, 3, 3, {3, 1, 5}}, {112.07, 655.93, 282.84, 798.73},
                 {at(0, 27), ring(90, 6, 30, {0, 27}), starArm(0), starArm(72), starArm(144), starArm(216),
                  starArm(288)}),
        sketched("hot-air balloon", 12, {3, 6, 5, 4, 2, 1}, {151.89, 625.21, 362.99, 870.97},
                 {rows(-254, 101.6, {3, 6, 5, 4, 2, 1}, 94.7)}),
        sketched("octopus", 13, {4, 4, 4, 3, 5, 4}, {193.99, 577.42, 271.56, 785.18},
                 {row(-257, 4, 86), row(-174, 4, 104), row(-91, 4, 112), row(88, 3, 104), row(172, 5, 96),
                  row(257, 4, 124)}),
        sketched("cupcake", 20, {6, 5, 5, 5, 4}, {151.89, 627.48, 313.32, 790.83},
                 {row(-239, 2, 96), row(-150, 4, 100), row(-52, 5, 119), row(62, 5, 98), row(150, 5, 88),
                  row(239, 4, 96)}),
        sketched("crab", 23, {4, 7, 4, 5, 4, 3}, {95.00, 674.13, 302.03, 822.43},
                 {both({{208, -235}, {290, -260}}), row(-60, 7, 82), both(from(150, 20, 2, 86)), row(100, 5, 96),
                  row(180, 4, 96), row(260, 3, 90)}),
        sketched("pineapple", 26, {24}, {192.85, 575.15, 228.66, 717.45}, {rows(-244, 97.6, {3, 4, 5, 5, 4, 3}, 95.6)}),
        sketched("fish", 28, {7, 5, 6, 5, 3}, {88.18, 684.37, 338.16, 734.38},
                 {at(-298, 0), column(-215, 75, 2, 84), column(-130, 0, 4, 92), column(-42, 0, 5, 90),
                  column(44, 0, 6, 79.2), column(130, 0, 4, 82), at(210, 0), column(298, 0, 3, 105)}),
        sketched("fir tree", 31, {27}, {149.62, 622.93, 253.49, 832.59},
                 {rows(-290, 88, {1, 2, 3}, 86), row(-12, 4, 86), row(78, 5, 88), row(196, 6, 80), row(290, 6, 94.7)}),
        placed("carrot", 35, {4, 2, 4, 3, 2},
               {{259.98, 779.54}, {305.49, 703.9}, {464.78, 702.78}, {509.15, 775.02},
                {339.63, 615.85}, {431.79, 615.85},
                {247.47, 525.55}, {338.49, 523.29}, {428.37, 526.67}, {518.26, 525.55},
                {385.14, 435.24}, {472.75, 434.11}, {292.98, 434.11},
                {335.07, 341.54}, {428.37, 343.8}}),
        sketched("crown", 36, {23}, {109.79, 655.93, 282.84, 799.86},
                 {at(0, -258), both(at(273, -160)), at(0, -165), both(at(240, -75)), row(-80, 2), row(10, 5, 108),
                  row(98, 5, 102), row(258, 5, 102)}),
        sketched("pear", 37, {23}, {197.40, 574.01, 287.36, 765.99}, {rows(-239, 95.7, {2, 3, 4, 5, 5, 4}, 94)}),
        sketched("owl", 38, {3, 5, 5, 5, 4, 2}, {200.82, 572.87, 270.43, 732.13},
                 {row(-231, 3, 186), rows(-139, 92.5, {5, 5, 5, 4, 2}, 93)}),
        sketched("whale", 40, {4, 5, 10, 5, 5, 1}, {100.69, 686.65, 328.00, 773.89},
                 {from(208, -223, 2, 85), column(250, -108, 2, 84), from(-250, -105, 5, 84), from(-293, -22, 6, 88),
                  from(-50, 60, 4, 90), from(-170, 142, 5, 90), from(-205, 223, 5, 82), at(-110, -223)}),
        sketched("cat", 42, {4, 5, 4, 5, 2}, {163.27, 603.59, 338.16, 758.09},
                 {row(-210, 4, 96), row(-128, 5, 100), both(from(136, 42, 2, 84)), row(128, 5, 92), row(210, 2, 92)}),
        sketched("kite", 44, {2, 4, 6, 7, 6, 4, 2}, {148.48, 618.38, 316.71, 784.05},
                 {rows(-234, 81, {2, 4, 6}, 80), row(0, 7, 78.3), rows(72, 81, {6, 4, 2}, 80)}),
        sketched("dinosaur", 45, {8, 3, 5, 5, 6, 2}, {54.04, 702.58, 226.40, 849.53},
                 {from(-150, -312, 2, 84), from(-324, -225, 4, 88), from(-125, -132, 2, 88), from(-135, -42, 3, 88),
                  from(-165, 46, 5, 82), from(-170, 135, 5, 92), from(-140, 223, 6, 92.8), from(-115, 312, 2, 180)}),
        sketched("bus", 51, {28}, {116.62, 655.93, 306.55, 680.20}, {row(-187, 7), rows(19, 84, {7, 7, 7})}),
        placed("mug", 54, {16},
               {{178.06, 723.09}, {279.32, 719.71}, {381.72, 719.71}, {487.54, 719.71},
                {174.65, 618.11}, {279.32, 619.24}, {381.72, 619.24}, {484.12, 619.24},
                {174.65, 515.39}, {279.32, 517.64}, {379.45, 518.77}, {481.85, 518.77},
                {178.06, 418.31}, {278.19, 417.18}, {381.72, 416.05}, {484.12, 416.05}}),
        sketched("sun", 58, {28}, {143.93, 625.21, 318.97, 789.70}, {ring(238, 16), ring(156, 12, 15)}),
        sketched("car", 63, {3, 8, 4, 6, 2}, {84.76, 683.23, 276.07, 717.45},
                 {row(-221, 3), row(-25, 8, 85.5), row(146, 4, 82), row(60, 6, 108), row(221, 2, 460)}),
        sketched("frog", 70, {26}, {143.93, 624.07, 323.48, 707.29},
                 {row(-192, 5, 88), row(-106, 6, 90), both(from(158, -4, 2, 82)), row(106, 6, 90), row(192, 5, 84)}),
        sketched("snail", 76, {21}, {203.09, 566.04, 361.86, 723.09},
                 {coil(34, 75, 21, 82.5)}),
        sketched("cactus", 78, {18}, {172.37, 603.59, 255.75, 839.37},
                 {column(0, 0, 8, 83.4), column(-216, -95, 3, 84), at(-180, 66), at(-96, 84), column(216, -20, 3, 84),
                  at(180, 141), at(96, 159)}),
        sketched("ice cream", 80, {12, 4, 6, 7, 5, 2}, {128.00, 644.55, 219.63, 891.29},
                 {rows(-336, 78, {3, 4, 5}, 88), both(from(135, -88, 2, 86)), row(-2, 6, 103.3),
                  rows(184, 76, {4, 3}, 82), row(108, 5, 82), row(336, 2, 82)}),
        sketched("birthday cake", 81, {6, 6, 6, 6, 4, 2}, {150.75, 617.24, 303.16, 769.38},
                 {rows(233, -88, {6, 6, 6, 6}, 93.3), row(-134, 4, 93.3), row(-233, 2, 93.3)}),
        sketched("doughnut", 90, {18, 12, 6}, {97.28, 674.13, 255.75, 841.62}, {ring(293, 18), ring(207, 12, 15), ring(126, 6)}),
        sketched("rocket", 100, {2, 3, 3, 5, 3, 3}, {189.44, 581.97, 329.13, 820.18},
                 {row(-245, 2, 84), rows(-80, 81, {3, 3}, 92), row(245, 5, 98), rows(82, 81, {3, 3}, 92)}),
        sketched("strawberry", 103, {26, 4}, {155.31, 612.69, 260.27, 870.97},
                 {rows(-190, 82.5, {5, 6, 5, 4, 3, 2, 1}, 91.5), both({{45, -305}, {132, -295}})}),
        sketched("pumpkin", 105, {2, 31}, {104.11, 665.03, 246.72, 850.65},
                 {at(12, -302), at(0, -220), rows(-102, 101, {5, 7, 7, 7, 5}, 93.5)}),
        sketched("lorry", 107, {6, 5, 5, 6, 6, 7}, {149.62, 683.23, 300.91, 782.92},
                 {from(-178, -48, 6, 89), from(-89, -241, 5, 89), from(-89, -145, 5, 89), from(-178, 48, 6, 89),
                  from(-178, 145, 6, 89), row(241, 7, 89)}),
        sketched("grapes", 109, {2, 28}, {159.86, 604.73, 246.72, 805.50},
                 {from(85, -279, 2, 84), rows(-186, 76, {4, 5, 6, 5, 4, 3}, 89), row(279, 1)}),
        sketched("chocolate bar", 122, {36}, {154.17, 613.83, 321.22, 777.28}, {rows(-228, 91.2, {6, 6, 6, 6, 6, 6}, 92)}),
        sketched("unicorn", 132, {5, 6, 6, 4, 5, 4}, {159.86, 610.42, 285.10, 749.06},
                 {rows(-232, 86, {5, 6, 6}), both({{45, 45}, {225, 45}}), row(148, 5), row(232, 4)}),
        sketched("toadstool", 134, {10, 16, 7}, {146.20, 635.45, 271.56, 831.46},
                 {row(-10, 3, 84), row(72, 3, 88), row(190, 4, 82), row(-280, 4, 84), row(-198, 6, 84),
                  row(-116, 6, 97.8), row(280, 7, 81.5)}),
        sketched("turtle", 136, {6, 33}, {79.07, 647.96, 248.98, 849.53},
                 {at(0, -300), row(-205, 2, 569), row(215, 2, 540), at(0, 300),
                  rows(-207, 70, {2, 5, 6, 7, 6, 5, 2}, 80)}),
        sketched("tree", 140, {28, 4}, {115.48, 646.83, 265.91, 845.01},
                 {rows(-290, 88, {4, 6, 7, 6, 5}, 88.6), rows(202, 88, {2, 2}, 84)}),
        sketched("sailing boat", 149, {14, 4, 15}, {92.73, 679.82, 252.37, 838.24},
                 {from(10, -293, 1), from(10, -203, 2, 82), from(10, -113, 3, 82), from(10, -23, 4, 82),
                  from(10, 67, 4, 82), column(-125, -68, 2), from(-210, 67, 2, 85), row(208, 8, 84), row(293, 7, 80)}),
        sketched("watermelon", 150, {17, 7}, {110.93, 653.65, 298.65, 780.67},
                 {rows(-241, 86, {1, 2, 3}, 94), row(16, 5, 82), row(100, 6, 84), arc({0, -450}, 691, 180, 7, 7.7)}),
        sketched("duck", 156, {4, 25}, {93.87, 665.03, 255.75, 845.01},
                 {from(-45, 125, 3, 85), at(0, 205), at(-85, -295), at(-25, -215), from(-150, -130, 2, 92),
                  from(-150, -48, 2, 92), from(-240, 35, 7, 87.6), from(-286, 125, 2, 100), at(275, 125),
                  from(-245, 212, 2, 95), from(160, 213, 2, 84), from(-175, 295, 5, 84)}),
        sketched("ghost", 158, {30}, {145.07, 618.38, 258.01, 820.18},
                 {row(-281, 3), row(-197, 4, 96), row(-95, 2, 380), row(15, 5, 98), row(104, 6, 88), row(193, 6, 93),
                  row(281, 4, 158)}),
        sketched("butterfly", 161, {33}, {135.96, 652.51, 258.01, 841.62},
                 {both(from(173, -292, 2, 85)), both(from(98, -200, 3, 80)), both(from(98, -108, 3, 80)),
                  both(from(105, 105, 2, 88)), both(from(125, 198, 2, 92)), both(from(150, 292, 2, 86)),
                  column(0, 50, 5, 84)}),
        sketched("aeroplane", 163, {18, 6}, {57.46, 716.23, 297.52, 759.22},
                 {column(-329, -130, 2, 84), at(-250, -110), from(-295, -15, 7, 84), from(-259, 62, 8, 84),
                  at(-65, -231), from(-55, -135, 2, 84), from(-62, 152, 2, 84), at(-75, 231)}),
        sketched("bell", 167, {31}, {141.65, 625.21, 248.98, 864.20},
                 {rows(-308, 85, {2, 3, 4, 4, 5}, 86), row(117, 6, 82), row(205, 6, 96.7), row(308, 1)}),
        sketched("snowman", 168, {28}, {133.69, 525.08, 265.91, 835.98},
                 {row(-285, 2, 88), row(-42, 4, 84), row(38, 5, 86), rows(120, 82, {6, 6}, 78.3), row(285, 5, 79)}),
        sketched("house", 169, {12, 8, 13}, {109.79, 661.62, 237.69, 864.20},
                 {row(-313, 2), row(-230, 4, 100), row(-147, 6, 110.4), both(from(118, -32, 2, 84)),
                  both(from(118, 50, 2, 84)), at(0, 9), both(from(118, 149, 2, 84)), both(from(118, 231, 2, 84)),
                  both(from(118, 313, 2, 84))}),
        sketched("lion", 170, {24, 26}, {46.08, 719.64, 216.24, 881.13},
                 {arc({0, 36}, 285, 0, 2, 67.5), ring(205, 16, 0, {0, 36}), arc({0, 36}, 124, 0, 4, 38),
                  arc({0, 36}, 130, 0, 2, 202.5), ring(335, 26)}),
    };
}
// clang-format on

}  // namespace

// Returns a reference to a board that lives as long as the program, so callers may keep it.
const Board& board(int number) {
    static const std::vector<Board> kBoards = allBoards();
    static const Board kNone;
    // A number outside the table gives the default board instead of an error. The table must hold
    // at least kBoardCount entries, or `at` throws for the missing ones.
    return number >= 0 && number < kBoardCount ? kBoards.at(number) : kNone;
}

}  // namespace popit
