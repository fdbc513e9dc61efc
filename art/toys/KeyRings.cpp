#include "art/toys/Families.h"
#include "art/toys/Trimmings.h"

namespace art::toys {
namespace {

/// A big soft dimple in its socket.
Svg dimple(Point centre, double radius, const Tone& tone) {
    return fill(circle(centre, radius + 3.4), kInk, 0.25) + fill(circle(centre, radius + 2.4), kWhite) +
           ball(centre, radius, tone);
}

/// The charm, hung from a ring by the point `hook` of its edge. The ring points `degrees` from straight up.
Svg onRing(Point hook, double degrees, const Svg& charm, const Tone& metal = kSilver) {
    const Svg ring =
        cord(circle({0, -31}, 16), metal, 4.2) + cord(circle({0, -1}, 7), metal, 3) + cord("M0-7V-16", metal, 4.2);
    return place(hook, ring, 1, degrees) + charm;
}

/// A plain charm that hangs aslant from its top, `reach` above its middle.
Svg aslant(double reach, const Svg& charm) {
    return turned(-42, onRing({0, -reach - 3}, 0, charm));
}

Svg single() {
    return aslant(44, shell(circle({}, 44), kTeal) + dimple({}, 29, kPink));
}

Svg pair() {
    const Path body =
        "M-32-28A32 32 0 0 1 32-28C32-12 28-8 28 0S38 14 38 30A38 38 0 0 1-38 30C-38 14-28 8-28 0S-32-12-32-28Z";
    return aslant(60, shell(body, kYellow) + dimple({0, -28}, 20, kBlue) + dimple({0, 30}, 26, kRed));
}

Svg trio() {
    const Path body = roundedPolygon(regularCorners({}, 84, 3, 15), 48);
    Svg charm = shell(body, kPurple);
    for (int i = 0; i < 3; ++i) charm += dimple(polar(29, 15 + 120 * i), 19, cycle({kYellow, kGreen, kOrange}, i));
    return onRing(polar(46, -45), -45, charm);
}

Svg trafficLight() {
    const Svg charm = shell(box({}, {58, 132}, 16), kOrange, fill(box({}, {47, 121}, 12), kCoal.base));
    return aslant(66, charm + dimple({0, -39}, 15.5, kRed) + dimple({}, 15.5, kYellow) + dimple({0, 39}, 15.5, kGreen));
}

Svg clover() {
    Svg charm = cord("M0 0Q34 30 50 56", kGreen, 8) + around(4, piece(heart({0, -30}, 64), kGreen));
    for (int i = 0; i < 4; ++i) charm += dimple(polar(31, 90 * i), 13.5, cycle({kYellow, kPink, kBlue, kOrange}, i));
    return onRing({-30, -47}, -38, charm + ball({}, 8, kMint));
}

Svg cherries() {
    const auto cherry = [](Point centre, Mood mood) {
        return shell(circle(centre, 33), kRed) + dimple(centre, 24, kPink) + face(centre + Point{0, 3}, 38, mood);
    };
    const Svg stalks = cord("M-14-44Q-30-20-32 10M-14-44Q20-26 34 14", kGreen, 5) + leaf({-12, -44}, 52, 78);
    return onRing({-18, -47}, -50, stalks + cherry({-34, 26}, Mood::kHappy) + cherry({36, 34}, Mood::kWink));
}

Svg peaPod() {
    const Path pod = "M0-74C46-54 46 52 0 80C-46 52-46-54 0-74Z";
    Svg charm = shell(pod, kGreen) + place({0, 2}, fill(pod, kGreen.dark), 0.8);
    int y = -36;
    for (const Mood mood : {Mood::kSleepy, Mood::kHappy, Mood::kWink}) {
        charm += place({0, y}, ball({}, 21, toneOf("#a5e84a")) + face({0, 3}, 32, mood), 1, 42);
        y += 38;
    }
    return aslant(72, charm + leaf({0, -68}, 28, 105, kMint) + leaf({0, -68}, 28, -105, kMint));
}

Svg paw() {
    const std::vector<Point> toes{{-43, -10}, {-18, -38}, {18, -38}, {43, -10}};
    Svg charm = shell(circles(toes, 21) + ellipse({0, 14}, {50, 42}), kLilac);
    for (const Point toe : toes) charm += dimple(toe, 12.5, kPink);
    const Path pad = heart({0, 18}, 54);
    return onRing({-36, -52}, -38, charm + grown(pad, kWhite, 4.6) + plump(pad, kPink) + glint({-6, 16}, 20));
}

Svg avocado() {
    const Path pear =
        "M0-62C24-62 30-40 36-22C42-6 52 6 52 24C52 52 28 66 0 66S-52 52-52 24C-52 6-42-6-36-22C-30-40-24-62 0-62Z";
    const Svg flesh = place({0, 1}, fill(pear, radial({{0.4, "#fbffb8"}, {1, "#bdea62"}})), 0.85);
    const Svg charm = shell(pear, kGreen, flesh) + dimple({0, 26}, 23, kBrown) + face({0, -21}, 48);
    return turned(-26, onRing({0, -65}, -22, charm));
}

Svg ladybird() {
    Svg charm = shell(ellipse({0, -8}, {56, 52}), kRed, stroke("M0-60V30", kRed.dark, 3.5));
    for (const int side : {-1, 1}) charm += dimple({side * 20, -35}, 12, kCoal) + dimple({side * 35, -5}, 12.5, kCoal);
    const Svg feelers = twice(cord("M8 16Q8 6 12 0", kCoal, 1) + ball({12, -2}, 5, kYellow));
    const Svg head =
        piece(ellipse({0, 38}, {35, 28}), kCoal) + fill(ellipse({0, 42}, {29, 21}), kCream.base) + face({0, 40}, 50);
    return onRing({-40, -49}, -42, charm + feelers + head);
}

Svg toadstool() {
    const Path cap = "M-64 4C-64-74 64-74 64 4C64 22-64 22-64 4Z";
    const Svg stem = plump("M-26 8H26C42 54 30 66 0 66S-42 54-26 8Z", kCream) + face({0, 39}, 50);
    const Svg spots = dimple({0, -29}, 15, kYellow) + dimple({-36, -8}, 13, kSky) + dimple({36, -8}, 13, kMint);
    return onRing({-42, -42}, -42,
                  stem + shell(cap, kRed, fill(circles({{0, 4}, {-28, -36}, {29, -36}}, 5), kWhite)) + spots);
}

Svg frog() {
    const Path head = ellipse({0, 12}, {62, 44}) + circles({{-30, -30}, {30, -30}}, 24);
    const Path grin = "M-17 8Q0 13 17 8Q15 34 0 34T-17 8Z";
    const Svg mouth = fill(grin, kInk) + clip(grin, fill(circle({0, 36}, 13), kRed.light)) + stroke(grin, kInk, 2.5);
    const Svg feet = twice(piece(circles({{20, 58}, {31, 60}, {41, 55}}, 8), kGreen));
    return onRing({-50, -46}, -38,
                  feet + shell(head, kGreen) + googlyEye({-30, -30}, 16, kGreen.dark) +
                      googlyEye({30, -30}, 16, kGreen.dark) + mouth + dimple({-39, 16}, 14, kPink) +
                      dimple({39, 16}, 14, kPink));
}

Svg turtle() {
    const Svg legs = plump(box({-36, 35}, {30, 32}, 14), kGreen) + plump(box({16, 35}, {30, 32}, 14), kGreen) +
                     leaf({-54, 24}, 24, -100);
    Svg charm = legs + shell("M-62 22C-62-66 44-66 44 22Z", kTeal) + piece(box({-9, 26}, {112, 13}, 6), kYellow);
    int index = 0;
    for (const Point spot : {Point{-39, 3}, {-26, -22}, {6, -22}, {-10, 3}, {19, 3}})
        charm += dimple(spot, 11, kBrights[++index]);
    return onRing({-36, -38}, -30, charm + plump(circle({56, 4}, 26), toneOf("#8fe05a")) + face({57, 3}, 42));
}

Svg penguin() {
    const Path bib = circles({{-16, -22}, {16, -22}}, 22) + ellipse({0, 22}, {38, 36});
    const Svg limbs = twice(leaf({40, -6}, 44, 130, kNight) + piece(ellipse({20, 62}, {16, 8}), kOrange));
    const Svg features = eye({-17, -24}, 6.5) + eye({17, -24}, 6.5) + twice(blush({28, -13}, 6)) +
                         piece("M-8-18Q0-23 8-18L0-9Z", kOrange);
    const Svg charm =
        limbs +
        shell("M0-58C36-58 50-20 50 16C50 50 28 62 0 62S-50 50-50 16C-50-20-36-58 0-58Z", kNight, fill(bib, kWhite)) +
        features + dimple({0, 29}, 22, kBlue) + bow({26, -52}, 40, kPink, 28);
    return onRing({-33, -46}, -45, charm);
}

Svg owl() {
    const Path body =
        "M-48-58Q-30-54-22-46Q0-52 22-46Q30-54 48-58C52-30 54-10 54 12C54 48 30 62 0 62S-54 48-54 "
        "12C-54-10-52-30-48-58Z";
    Svg charm = shell(body, kPurple, glitter()) +
                twice(leaf({48, -2}, 50, 168, kPink) + piece(circles({{12, 65}, {22, 64}}, 5), kOrange));
    for (const int side : {-1, 1}) {
        charm += dimple({side * 23, -18}, 19, kCream) + eye({side * 22, -17}, 11) +
                 dimple({side * 17, 34}, 13.5, side < 0 ? kTeal : kYellow);
    }
    return onRing({-52, -34}, -58, charm + piece("M-8-2Q0-8 8-2L0 12Z", kOrange), kGold);
}

Svg flyingSaucer() {
    const Svg alien = twice(cord("M7-36L13-47", kGreen, 1.5) + ball({14, -48}, 4.5, kYellow)) +
                      plump(ellipse({0, -20}, {23, 20}), kGreen) + face({0, -23}, 38);
    const Path dome = "M-40-4C-44-78 44-78 40-4Z";
    const Svg cabin = piece(dome, kSky) + alien + stroke("M-30-26Q-27-44-15-51", kWhite, 4, 0.85);
    Svg charm = piece(ellipse({0, 38}, {32, 15}), kYellow) + cabin +
                shell("M-40-8Q0 2 40-8C96 14 62 42 0 42S-96 14-40-8Z", kNight, galaxy());
    charm += dimple({-42, 14}, 12, kPink) + dimple({0, 20}, 14, kYellow) + dimple({42, 14}, 12, kTeal);
    return onRing({-35, -38}, -48, turned(-12, charm), kGold) + twinkles({{58, -56}, {52, 50}});
}

Svg panda() {
    const Svg patches = twice(place({23, -4}, fill(ellipse({}, {13, 17}), kCoal.base), 1, -28)) +
                        googlyEye({-22, -5}, 7.5) + googlyEye({22, -5}, 7.5);
    const Svg snout =
        fill(ellipse({0, 9}, {6.5, 4.5}), kInk) + twice(stroke("M0 12C0 21 8 21 9 17", kInk, 2.4) + blush({41, 15}, 9));
    Svg charm = twice(piece(circle({42, -40}, 22), kCoal)) + plump(ellipse({}, {58, 47}), kPearl) + patches + snout;
    charm += dimple({-44, -42}, 12, kTeal) + dimple({44, -42}, 12, kYellow) +
             plump(heart({0, 52}, 56), kRed, glitter()) + glint({-8, 50}, 20) + twice(ball({30, 46}, 13, kCoal));
    return onRing({0, -50}, 0, charm, kGold) + twinkles({{62, 56}, {-60, 54}});
}

Svg planet() {
    const Path orbit = ellipse({}, {74, 21});
    const Svg rings = stroke(orbit, kGold.dark, 15) + stroke(orbit, kGold.base, 10.5) + stroke(orbit, kGold.light, 3.5);
    const Svg globe = plump(circle({}, 52), kNight, galaxy());
    const Svg charm = place({0, 4}, rings, 1, -20) + globe +
                      place({0, 4}, clip(box({0, 30}, {180, 60}), rings), 1, -20) + dimple({-29, 0}, 12, kPink) +
                      dimple({-8, -26}, 14, kYellow) + dimple({24, -16}, 12, kTeal) + star({30, 38}, 17);
    return onRing({-34, -43}, -38, charm, kGold) + twinkles({{56, -56}, {-48, 58}});
}

Svg wingedHeart() {
    const Path body = heart({0, 12}, 104);
    const Svg charm = twice(wing({34, -2}, 56, kPearl, -24)) + shell(body, kGold, goldLeaf()) +
                      place({0, 11}, plump(heart({}, 78), kPink, shimmer({kRed, kPink, kPurple}) + glitter()) +
                                         glint({-14, -4}, 24)) +
                      face({0, 9}, 54, Mood::kStarry);
    return onRing({0, -24}, 0, charm, kGold) + twinkles({{56, 50}, {-54, 48}});
}

Svg royalDiamond() {
    const Path setting = roundedPolygon({{-40, -38}, {40, -38}, {70, 0}, {0, 76}, {-70, 0}}, 10);
    Svg charm = shell(setting, kGold, goldLeaf()) + gem({0, 12}, 56, kBlue) + face({0, 12}, 52, Mood::kStarry) +
                crown({6, -38}, 66, 6);
    charm += twice(jewel({62, 0}, 11, kPink)) + jewel({0, 69}, 11, kRed);
    return onRing({-52, -26}, -42, charm, kGold) + twinkles({{62, -58}, {-50, 54}, {52, 54}});
}

}  // namespace

std::vector<Svg> keyRings() {
    return {single(), pair(),         trio(),     trafficLight(), clover(),      cherries(),    peaPod(),
            paw(),    avocado(),      ladybird(), toadstool(),    frog(),        turtle(),      penguin(),
            owl(),    flyingSaucer(), panda(),    planet(),       wingedHeart(), royalDiamond()};
}

Svg keyRingEmblem() {
    return single();
}

}  // namespace art::toys
