#include "art/toys/Families.h"
#include "art/toys/Trimmings.h"

namespace art::toys {
namespace {

constexpr double kPitch = 23;
constexpr double kBubbleRadius = 10.8;

/// A sheet of bubbles in a raised rim, with one stripe of colour for each row.
struct Board {
    Path shape;
    /// Each row's bubbles, centred: up (o), popped (.), or none.
    std::vector<std::string> rows;
    Point firstRow;
    Tones stripes;
    Tone rim = kPearl;
    Svg pattern;  ///< Over the stripes and under the bubbles.
};

Svg board(const Board& board) {
    Svg stripes;
    Svg bubbles;
    for (int row = 0; row < std::ssize(board.rows); ++row) {
        const Tone& tone = cycle(board.stripes, row);
        const Point middle = board.firstRow + Point{0, row * kPitch};
        // Each stripe runs on under the later ones; the first also reaches the top.
        stripes += fill(box({0, row == 0 ? 0 : middle.y - kPitch / 2 + 110}, {220, 220}), tone.base);
        const std::string& marks = board.rows[row];
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const Point centre = middle + Point{(i - (marks.size() - 1) / 2.0) * kPitch, 0};
            if (marks[i] != ' ') bubbles += bubble(centre, kBubbleRadius, tone, marks[i] == '.');
        }
    }
    const Svg edge = grown(board.shape, board.rim.dark, 6.8);
    const Svg rim = place({0, 4.5}, edge) + edge + grown(board.shape, board.rim.face(), 4.4) +
                    grown(board.shape, mix(board.rim.base, board.rim.dark, 0.6), 1);
    return rim + clip(board.shape, stripes + board.pattern) + bubbles;
}

Svg bubbles(const std::vector<Point>& centres, const Tones& tones, double radius = kBubbleRadius) {
    Svg all;
    int index = 0;
    for (const Point centre : centres) all += bubble(centre, radius, cycle(tones, index++));
    return all;
}

Svg disc() {
    return board({circle({}, 65), {"ooo", "oo.oo", "ooooo", "o.ooo", "ooo"}, {0, -46}, {kBlue, kTeal}, kSky});
}

Svg square() {
    const Tones sunset{kYellow, kOrange, kRed, kPink};
    return turned(-8, board({box({}, {100, 100}, 17), {"oooo", "o.oo", "oooo", "oo.o"}, {0, -34.5}, sunset}));
}

Svg triangle() {
    const Path shape = roundedPolygon({{0, -67}, {68, 54}, {-68, 54}}, 24);
    return board({shape, {"o", "oo", "o.o", "oooo"}, {0, -30}, {kYellow, kGreen, kTeal, kBlue}});
}

Svg sweetheart() {
    return board({heart({}, 138), {"oo oo", "ooo.o", "oooo", "oo"}, {0, -36}, {kRose, kPink, kRed, kPurple}, kRose});
}

Svg starfish() {
    const Path shape = roundedPolygon(starCorners({}, 88, 46), 15);
    const Svg sunset = fill(circle({}, 88), radial({{0.25, kYellow.light}, {0.5, kYellow.base}, {0.9, kOrange.base}}));
    return board({.shape = shape, .pattern = sunset}) +
           bubbles(regularCorners({}, 52, 5), {kRed, kGreen, kBlue, kPurple, kPink}, 13) +
           bubbles(regularCorners({}, 29, 5, 36), {kOrange}, 13) + bubble({}, 14, kYellow);
}

Svg flower() {
    const std::vector<Point> petals = regularCorners({}, 44, 6);
    const Svg colours = around(6, [](int i) {
        return fill(polygon({{}, polar(99, -30), polar(99, 30)}), kBrights[i].base);
    });
    return board({.shape = circles(petals, 23) + circle({}, 40), .pattern = colours}) +
           bubbles(regularCorners({}, 46, 6), kBrights, 16) + piece(circle({}, 24), kCream) + face({0, -1}, 40);
}

Svg apple() {
    const Path shape = "M0-42C28-62 64-46 64-4C64 34 38 68 14 60Q0 56-14 60C-38 68-64 34-64-4C-64-46-28-62 0-42Z";
    return cord("M0-44Q-1-60-9-69", kBrown, 6) + leaf({2, -52}, 42, 62) +
           board({shape, {"oo oo", "o   o", "oooo", "o.o"}, {0, -26}, {kRed}, kRose}) + face({0, -7}, 58);
}

Svg watermelon() {
    const Path slice = "M-7-68Q0-78 7-68L62 36C34 66-34 66-62 36Z";
    const Svg rind =
        stroke("M-70 28C-34 66 34 66 70 28", kCream.light, 29) + stroke("M-70 30C-34 68 34 68 70 30", kGreen.base, 22);
    const Svg seeds =
        twice(place({42, 21}, fill(ellipse({}, {2.4, 4}), kInk), 1, -30)) + fill(ellipse({0, -58}, {2.4, 4}), kInk);
    return place(
        {},
        board({slice, {"o", "oo", "", "ooo"}, {0, -41}, {kRed}, kGreen, rind + seeds}) + face({0, 3}, 48, Mood::kWink),
        1, 10);
}

Svg iceLolly() {
    const Path ice = "M-38-32C-38-84 38-84 38-32V34Q38 46 26 46H-26Q-38 46-38 34Z";
    const Svg lolly =
        piece(box({0, 62}, {20, 44}, 10), kDough) +
        board({ice, {"oo", "ooo", "", "o.o", "ooo"}, {0, -52}, {kPink, kOrange, kCream, kGreen, kBlue}, kPearl});
    return turned(24, lolly + face({0, -8}, 50));
}

Svg pineapple() {
    Svg top;
    for (const int degrees : {-62, 62, -32, 32, 0}) top += leaf({0, -34}, 52 - std::abs(degrees) / 8, degrees);
    const Board fruit{box({0, 16}, {100, 106}, 44),
                      {"oo", "", "oooo", "ooo"},
                      {0, -21},
                      {kYellow, kYellow, kYellow, kOrange},
                      kDough};
    return turned(-14, top + board(fruit) + face({0, 0}, 66, Mood::kCool));
}

Svg whale() {
    const Path body =
        "M-68 8C-68-56 24-58 32-4C35 10 56 10 58-14C46-18 42-32 44-44Q58-44 64-32Q72-44 86-42C86-28 82-18 72-14C74 34 "
        "38 58-14 58C-50 58-68 38-68 8Z";
    const Svg spout = cord("M-18-44C-18-70-32-72-40-62M-18-44C-18-74-2-76 6-64", kSky, 7) + ball({-49, -52}, 5, kSky) +
                      ball({15, -54}, 5, kSky);
    return spout + board({body, {"ooo", "", "", "ooo"}, {-17, -23}, {kBlue, kBlue, kSky, kTeal}, kPearl}) +
           bubbles({{17, 0}, {17, 23}, {41, 23}}, {kBlue, kSky, kSky}) + face({-30, 9}, 64);
}

Svg bear() {
    const Path head = ellipse({0, 6}, {64, 55}) + circles({{-46, -42}, {46, -42}}, 20);
    const Svg muzzle = piece(ellipse({0, 15}, {18, 14}), kCream) + fill(ellipse({0, 9}, {6.5, 4.5}), kInk) +
                       place({0, 12}, twice(stroke("M0 0C0 10 8 10 9 5", kInk, 2.4)));
    return board({head, {"ooo", "o   o", "o   o", "ooo"}, {0, -29}, {kDough}, kBrown}) +
           bubbles({{-47, -43}, {47, -43}}, {kPink}, 13) + eye({-22, -2}, 7.5) + eye({22, -2}, 7.5) + muzzle +
           bow({0, 66}, 50, kRed);
}

Svg gamePad() {
    const Path pad =
        "M-42-40H42C64-40 70-10 74 22C77 52 52 58 40 38L34 28H-34L-40 38C-52 58-77 52-74 22C-70-10-64-40-42-40Z";
    const Svg cross = piece(box({-38, -8}, {40, 14}, 4) + box({-38, -8}, {14, 40}, 4), kPearl);
    return cord("M0-44C0-70 26-50 30-70", kLilac, 5) + board({.shape = pad, .rim = kLilac, .pattern = galaxy()}) +
           cross + bubbles(regularCorners({36, -7}, 17, 4), {kYellow, kRed, kGreen, kBlue}) +
           bubbles({{-57, 29}, {57, 29}, {-2, 12}, {-2, -25}}, {kPink, kPink, kTeal, kOrange});
}

Svg butterfly() {
    const Path wings = "M4-8C14-64 76-72 74-30C73-10 62 0 52 5C76 26 62 62 36 58C16 55 6 36 4 20Z";
    const Svg side =
        cord("M3-40Q6-58 16-64", kPurple, 2) + ball({17, -65}, 6, kYellow) +
        board({.shape = wings, .rim = kLilac, .pattern = shimmer({kPink, kPurple, kBlue, kTeal}) + glitter()}) +
        bubbles({{56, -37}, {33, -29}, {52, -14}, {28, -5}, {29, 22}, {45, 39}},
                {kYellow, kPink, kOrange, kRose, kSky, kMint});
    return twice(side) + piece(box({0, 12}, {19, 70}, 10), kPurple) + piece(circle({0, -27}, 18), kCream) +
           face({0, -27}, 31);
}

Svg cupcake() {
    const Path cup = roundedPolygon({{-52, 10}, {52, 10}, {42, 66}, {-42, 66}}, 12);
    const Path icing = box({}, {124, 32}, 16) + box({0, -22}, {100, 32}, 16) + box({0, -43}, {58, 30}, 15);
    return board({.shape = cup, .rim = kSky, .pattern = shimmer({kLilac, kSky, kMint}) + glitter()}) +
           board({icing, {"oo", "oooo", "oo.oo"}, {0, -44}, {kYellow, kRose, kPink}}) +
           cord("M2-78Q4-86 13-88", kGreen, 2) + ball({0, -70}, 13, kRed) + face({0, 43}, 62, Mood::kWink);
}

Svg rocket() {
    const Path hull = "M0-84C40-54 44 4 28 48H-28C-44 4-40-54 0-84Z";
    const Svg flame = piece("M-20 52H20C24 74 8 82 0 98C-8 82-24 74-20 52Z", kOrange) +
                      fill("M-10 54H10C12 68 4 74 0 82C-4 74-12 68-10 54Z", kYellow.light);
    const Svg fins = twice(shell("M30 4C56 14 62 40 56 64L26 44Z", kRed));
    const Svg nose = fill(box({0, -70}, {80, 40}), kRed.base) + glitter();
    const Svg window = piece(circle({0, -29}, 17), kGold) + ball({0, -29}, 13.5, kSky);
    const Svg body = board({hull, {"", "ooo", "oo"}, {0, -21}, {kPearl, kBlue, kPurple}, kSilver, nose});
    return turned(42, flame + fins + body + window) + twinkles({{-42, -44}, {54, 44}, {-16, -62}});
}

Svg dinosaur() {
    const Path body =
        "M-78-36C-78-76-6-84-6-42C-6-24 2-18 18-15C40-11 46 8 56 8Q66 8 72-6C82 24 64 42 44 46V60Q44 66 38 66H24Q18 66 "
        "18 60V50H-4V60Q-4 66-10 66H-24Q-30 66-30 60V44C-48 32-50 10-46-12C-64-12-78-20-78-36Z";
    const auto plate = [](Point centre, double degrees, const Tone& tone) {
        return piece(roundedPolygon(regularCorners(centre, 22, 3, degrees), 12), tone);
    };
    const Svg plates = plate({-27, -72}, 15, kRed) + plate({-5, -56}, 62, kOrange) + plate({5, -31}, 58, kYellow) +
                       plate({27, -19}, 22, kPink) + plate({46, -5}, 36, kPurple);
    return plates + board({.shape = body, .rim = kMint, .pattern = shimmer({kGreen, kGreen, kTeal}) + glitter()}) +
           bubbles({{-27, 3}, {-4, 1}, {19, 3}, {-20, 28}, {3, 26}, {26, 28}, {49, 25}}, kBrights) +
           face({-42, -41}, 56);
}

Svg rainbow() {
    const Path arch = "M-76 26V14A76 76 0 0 1 76 14V26H12V14A12 12 0 0 0-12 14V26Z";
    Svg bands;
    Svg beads;
    struct Band {
        double radius;
        int bubbles;
        double degreesApart;
        Tone tone;
    };
    for (const auto& [radius, count, step, tone] :
         {Band{65, 8, 20, kPink}, {43.7, 5, 29.5, kYellow}, {22.4, 3, 57, kBlue}}) {
        bands += fill(circle({0, 14}, radius + 11.5), tone.base);
        for (int i = 0; i < count; ++i) {
            beads += bubble(Point{0, 14} + polar(radius, (i - (count - 1) / 2.0) * step), 9.8, tone);
        }
    }
    const Path puff = circles({{24, 38}, {46, 28}, {68, 38}}, 18) + box({46, 46}, {70, 24}, 12);
    return board({.shape = arch, .pattern = bands + glitter()}) + beads + twice(plump(puff, kPearl)) +
           face({-46, 39}, 46) + face({46, 39}, 46, Mood::kWink) + twinkles({{70, -56}, {-70, -54}});
}

Svg unicorn() {
    const Path head =
        "M-30-42C0-58 40-40 44 4C46 30 50 46 54 62Q20 74-16 62C-14 50-14 40-18 28C-30 36-46 40-58 36C-78 28-78 "
        "4-62-8C-50-18-46-34-30-42Z";
    Svg mane;
    int index = 0;
    for (const Point lock : {Point{64, 50}, {62, 24}, {59, -3}, {51, -29}, {34, -50}}) {
        mane += plump(circle(lock, 19), cycle({kPurple, kBlue, kGreen, kYellow, kOrange}, index++), glitter());
    }
    const Svg coat = shimmer({kPearl, kPearl, kLilac}) + fill(circle({-72, 22}, 28), kRose.base) + glitter();
    const Svg features = eye({-26, -10}, 8.5) + stroke("M-20-17L-14-21M-18-12L-11-14M-58 25Q-48 30-40 22", kInk, 2.4) +
                         fill(circle({-62, 10}, 2.6), kRose.dark) + blush({-22, 9}, 8);
    return mane + horn({-32, -42}, 48, -28) + board({.shape = head, .rim = kGold, .pattern = coat}) +
           leaf({10, -40}, 38, 12, kRose) + plump(circles({{-24, -44}, {-8, -48}}, 12), kPink, glitter()) + features +
           bubbles({{3, -20}, {25, -10}, {4, 4}, {28, 15}, {6, 29}, {31, 42}, {7, 53}},
                   {kPink, kYellow, kTeal, kPurple, kOrange, kBlue, kPink}) +
           twinkles({{-50, 60}, {-70, -42}, {66, -66}});
}

Svg royalCrown() {
    const Path shape = roundedPolygon({{-72, -42}, {-34, -14}, {0, -62}, {34, -14}, {72, -42}, {56, 54}, {-56, 54}}, 7);
    const Svg stones = jewel({0, -62}, 15, kRed) + jewel({-68, -42}, 12, kBlue) + jewel({68, -42}, 12, kGreen);
    const Svg band = shell(box({0, 52}, {130, 22}, 11), kGold) + jewel({0, 52}, 15, kPurple) +
                     twice(jewel({30, 52}, 9, kTeal) + ball({52, 52}, 6, kPearl));
    Svg rows = bubbles({{0, -23}}, {kPink}, 12);
    for (int i = 0; i < 5; ++i) rows += bubble({(i - 2) * kPitch, 2}, kBubbleRadius, kBrights[i + (i > 1)]);
    return board({shape, {"oooo"}, {0, 26}, {kGold}, kGold, goldLeaf()}) + rows + band + stones +
           twinkles({{38, -58}, {-38, -62}});
}

}  // namespace

std::vector<Svg> popIts() {
    return {disc(),       square(),   triangle(),  sweetheart(), starfish(), flower(),    apple(),
            watermelon(), iceLolly(), pineapple(), whale(),      bear(),     gamePad(),   butterfly(),
            cupcake(),    rocket(),   dinosaur(),  rainbow(),    unicorn(),  royalCrown()};
}

}  // namespace art::toys
