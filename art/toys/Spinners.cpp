/*
 * Builds the spinner family as drawings centred on the origin, with y growing downward. A typical
 * toy is a sum painted from back to front: a rotor or other body, then weights, balls or jewels,
 * and a hub that hides where the arms meet. around turns each copy with its place, while ring
 * leaves what it places upright. Toys.cpp later measures and scales every toy, so sizes here
 * matter only relative to each other, as long as the toy stays inside the measuring sheet.
 */
#include "art/toys/Families.h"
#include "art/toys/Trimmings.h"

namespace art::toys {
namespace {

/// One body of `count` equal arms, of which `arm` is the one that points up.
struct Rotor {
    int count;
    Path arm;
    Tones tones;
    Svg pattern;  ///< Over the whole body; it does not turn with the arms.
};

// The edges of all arms go down before any face, so no edge cuts across a neighbour's face where
// arms meet. A copy of the edges, moved down by 5, lies under everything.
Svg rotor(const Rotor& rotor) {
    const auto layer = [&](const std::function<Svg(const Tone&)>& paint) {
        return around(rotor.count, [&](int i) { return paint(cycle(rotor.tones, i)); });
    };
    const Svg edge = layer([&](const Tone& tone) { return grown(rotor.arm, tone.dark, 2.8); });
    const Svg faces = layer([&](const Tone& tone) { return fill(rotor.arm, tone.face()); });
    Svg pattern;
    for (int i = 0; i < rotor.count && !rotor.pattern.empty(); ++i) {
        const double degrees = 360.0 * i / rotor.count;
        // The inner turn cancels the outer one, so the arm's outline goes round while the pattern
        // stays put. With three arms and i = 1, the pattern is turned back 120 degrees, clipped to
        // the upright arm, then both go forward 120.
        pattern += turned(degrees, clip(rotor.arm, turned(-degrees, rotor.pattern)));
    }
    return place({0, 5}, edge) + edge + faces + pattern;
}

/// Upright things in a ring, `radius` from the middle.
Svg ring(int count, double radius, const std::function<Svg(int index)>& thing, double degrees = 0) {
    Svg all;
    // Only the place goes round; the thing keeps its own upright, so the shine of each ball stays
    // on the same side. Four things with degrees 45 land at 45, 135, 225 and 315.
    for (int i = 0; i < count; ++i) all += place(polar(radius, degrees + 360.0 * i / count), thing(i));
    return all;
}

Svg balls(int count, double radius, double ballRadius, const Tones& tones, double degrees = 0) {
    return ring(
        count, radius, [&](int i) { return ball({}, ballRadius, cycle(tones, i)); }, degrees);
}

Svg jewels(int count, double radius, double jewelRadius, const Tones& tones, double degrees = 0) {
    return ring(
        count, radius, [&](int i) { return jewel({}, jewelRadius, cycle(tones, i)); }, degrees);
}

/// A steel ring round a coloured cap: the hub, and the weights of the arms.
Svg bearing(double radius, const Tone& cap, const Tone& metal = kSilver) {
    return fill(circle({}, radius + 2), metal.dark) + fill(circle({}, radius), metal.face()) +
           ball({}, radius * 0.7, cap);
}

// The radius has to match the middle of the arm's round end: kLobe curves round a point 46 above
// the origin, so classic passes 46.
Svg weights(int count, double radius, double weightRadius, const Tones& caps) {
    return ring(count, radius, [&](int i) { return bearing(weightRadius, cycle(caps, i)); });
}

/// A hub large enough to carry a face.
Svg faceHub(double radius, const Tone& tone, Mood mood, const Tone& metal = kSilver) {
    // The cap is 7 smaller than the hub, so radius must be above 7. A hub of 30 gets a cap of 23
    // and a face 39.1 wide.
    return piece(circle({}, radius), metal) + plump(circle({0, -0.5}, radius - 7), tone) +
           face({}, (radius - 7) * 1.7, mood);
}

/// An arm of the common three-armed spinner.
const Path kLobe = "M-26-46A26 26 0 0 1 26-46C26-32 18-30 18-20Q18-10 26-4L0 12L-26-4Q-18-10-18-20C-18-30-26-32-26-46Z";

Svg bar() {
    // The foot ends at y = 1, just past the origin, so the two opposite copies overlap and leave
    // no seam.
    const Path arm = "M-29-50A29 29 0 0 1 29-50C29-30 22-22 22 0V1H-22V0C-22-22-29-30-29-50Z";
    return turned(45, rotor({2, arm, {kOrange}}) + weights(2, 50, 19, {kBlue}) + bearing(15, kYellow));
}

Svg classic() {
    return rotor({3, kLobe, {kRed}}) + weights(3, 46, 16, {kCoal}) + bearing(17, kRed);
}

Svg cross() {
    const Path arm = box({0, -32}, {40, 76}, 13);
    return turned(22, rotor({4, arm, {kBlue}}) + weights(4, 49, 13, {kYellow, kPink}) + bearing(19, kPearl));
}

Svg dimpled() {
    const Path body = roundedPolygon(regularCorners({}, 104, 3), 66);
    const Svg dimples = ring(3, 43, [](int i) { return bubble({}, 20, cycle({kRed, kYellow, kBlue}, i)); });
    return shell(body, kGreen) + dimples + bearing(16, kPurple);
}

Svg marbles() {
    return rotor({5, box({0, -26}, {17, 56}) + circle({0, -52}, 20), {kSilver}}) +
           balls(5, 52, 17.5, {kRed, kYellow, kGreen, kBlue, kPurple}) + bearing(21, kOrange);
}

// The disc of 51 hides the inner ends of the teeth. The balls span 21 to 41 from the middle,
// between the hub's rim at 19 and the edge of the dark well at 42.
Svg gear() {
    const Path tooth = roundedPolygon({{-10, -72}, {10, -72}, {20, -34}, {-20, -34}}, 6);
    return rotor({8, tooth, {kPurple}}) + piece(circle({}, 51), kPurple) + fill(circle({}, 42), kPurple.dark) +
           balls(8, 31, 10, {kYellow, kTeal}) + bearing(17, kPink);
}

Svg pinwheel() {
    const Path sail = "M0 0L-8-72C36-80 62-40 44-14Q30 4 0 0Z";
    const Svg fold =
        fill("M0 0L-8-72Q24-44 0 0Z", kWhite, 0.5) + fill(circles({{20, -56}, {36, -36}, {21, -22}}, 5), kWhite, 0.9);
    return rotor({4, sail, {kRed, kYellow, kGreen, kBlue}}) + around(4, fold) + bearing(17, kPink);
}

Svg shipsWheel() {
    const Path spoke = box({0, -30}, {9, 60}) + ellipse({0, -63}, {8.5, 13});
    // The red bands share the cord's radius and width, so they cover its pale middle and leave its
    // dark edges showing.
    const Svg lifebelt = cord(circle({}, 42), kPearl, 15) +
                         around(4, stroke(cat("M", polar(42, 32), "A42 42 0 0 1 ", polar(42, 58)), kRed.base, 15));
    return rotor({8, spoke, {kDough}}) + lifebelt + bearing(20, kBlue, kGold);
}

Svg daisy() {
    const Path petal = "M0 0C-34-36-24-72 0-72S34-36 0 0Z";
    return around(7,
                  [&](int) {
                      return piece(petal, kPink) + fill(ellipse({0, -50}, {8, 13}), kRose.light, 0.85);
                  }) +
           faceHub(30, kYellow, Mood::kHappy);
}

Svg ninjaStar() {
    const Path blade = "M-22 0C-30-34-10-66 26-78C12-58 10-42 28-22L0 8Z";
    const Svg edge =
        fill("M26-78C-10-66-30-34-22 0C-16-30-4-56 26-78Z", kSky.base) + fill(circle({2, -40}, 5), kCoal.dark);
    const Svg mask = piece(circle({}, 27), kRed) + fill(box({0, -2}, {43, 19}, 9), kCream.base) + eye({-10, -2}, 5.5) +
                     eye({10, -2}, 5.5);
    return rotor({5, blade, {kNight}}) + around(5, edge) + mask;
}

Svg candySwirl() {
    const Path sweep = "M0 0C-26-18-26-48 0-66L34-58C2-48-10-22 0 0Z";
    // Indexing kBrights directly needs at least six tones in it. As the pattern of plump, the
    // swirl is cut to the disc.
    const Svg swirl = around(6, [&](int i) { return fill(sweep, kBrights[i].base); });
    const Svg wrapper = piece("M0-44L-24-76Q-12-84-6-77Q0-85 6-77Q12-84 24-76Z", kRose);
    return around(3, wrapper) + plump(circle({}, 56), kPearl, swirl) +
           stroke("M-44-16A47 47 0 0 1-16-44", kWhite, 5, 0.8) + bearing(15, kPink);
}

Svg hearts() {
    const Path arm = heart({0, -42}, 68) + box({0, -10}, {24, 24});
    return rotor({3, arm, {kPink, kRed, kPurple}, glitter()}) + around(3, piece(heart({0, -46}, 30), kPearl)) +
           faceHub(25, kRose, Mood::kWink);
}

// Strokes of 16, 11 and 4 serve as edge, face and gleam. Each width goes all the way round before
// the next, so the branches join without dark lines between them.
Svg snowflake() {
    const Path branch = "M0 0V-68M0-40L-17-54M0-40L17-54";
    const Svg edge = around(6, stroke(branch, kBlue.dark, 16));
    return place({0, 4}, edge) + edge + around(6, stroke(branch, kSky.base, 11)) +
           around(6, stroke(branch, kWhite, 4)) +
           shell(roundedPolygon(regularCorners({}, 36, 6, 30), 5), kBlue, glitter()) + balls(6, 68, 9, {kLilac}) +
           faceHub(26, kSky, Mood::kSleepy);
}

Svg goldfish() {
    const auto fish = [](int i) {
        // This has to be a copy: the list passed to cycle is gone after this statement, and the
        // tone is used below it.
        const Tone tone = cycle({kOrange, kPink, kGreen}, i);
        const Path body = "M-26-44C-14-78 32-80 46-46C34-20-6-20-26-44Z";
        const Svg stripes = stroke("M-6-72Q-14-48-6-22M12-76Q4-48 12-22", kWhite, 6, 0.9);
        return piece("M-20-44L-42-62Q-48-42-42-24Z", tone) + piece("M-10-60Q-14-76-6-80Q12-80 22-66Z", tone) +
               plump(body, tone, stripes) + googlyEye({28, -51}, 7);
    };
    return shell(circle({}, 46), kBlue, glitter()) + around(3, fish) + bearing(19, kSky);
}

Svg flames() {
    const Path flame =
        "M-24 0C-50-26-42-56-24-68Q-23-57-16-54C-16-72 2-84 22-84C12-72 14-62 20-54Q28-56 30-64C46-42 40-16 20 2Z";
    // Scaling works from the flame's foot near the origin, so each smaller flame is also lifted.
    // The tips come to 84, about 69 and about 52 above the middle.
    const Svg core =
        place({-1, -12}, fill(flame, kOrange.base), 0.68) + place({-1, -18}, fill(flame, kYellow.light), 0.4);
    return rotor({3, flame, {kRed}}) + around(3, core) + faceHub(29, kCream, Mood::kHappy, kCoal);
}

Svg rainbowBlades() {
    const Path blade = "M-12 0C-34-30-22-66 20-74C34-74 34-62 26-54C14-42 12-24 14 0Z";
    return rotor({6, blade, kBrights, glitter()}) + balls(6, 58, 7, {kPearl}, 8) + piece(circle({}, 26), kGold) +
           star({0, -1}, 22, kPink) + twinkles({{66, -62}, {-66, 64}});
}

Svg starCluster() {
    const Path body = roundedPolygon(starCorners({}, 78, 38), 8);
    // 36 is half of the 72 degrees between points, which puts the balls in the gaps of the star;
    // the small stars, with no offset, sit on its points.
    const Svg orbit = cord(circle({}, 54), kGold, 3.5) + balls(5, 54, 11.5, {kPink, kTeal, kOrange, kSky, kGreen}, 36);
    return orbit + shell(body, kNight, galaxy()) + ring(5, 70, [](int) { return star({}, 14); }) +
           faceHub(27, kCream, Mood::kSleepy, kGold);
}

Svg sun() {
    const Path ray = "M-15-36C-20-54-2-58 0-78C12-66 18-54 15-36Z";
    // The back rays are turned by 22.5, half the 45 degrees between rays, so they show in the gaps
    // of the gold ones.
    return place({}, rotor({8, ray, {kOrange}}), 0.94, 22.5) + rotor({8, ray, {kGold}, goldLeaf()}) +
           piece(circle({}, 46), kGold) + jewels(12, 39, 7, {kRed, kTeal, kPurple}) + plump(circle({}, 29), kYellow) +
           face({0, -1}, 54, Mood::kCool) + twinkles({{68, -66}, {-68, 66}});
}

Svg peacock() {
    const Path feather = "M0 0C-16-24-30-40-24-58Q-18-74 0-80Q18-74 24-58C30-40 16-24 0 0Z";
    const Svg plume =
        piece(feather, kGold) +
        place({0, -9}, fill(feather, linear({{0, kTeal.light}, {0.4, kTeal.base}, {0.9, kPurple.base}})), 0.81);
    return around(7, plume) + jewels(7, 54, 13, {kPink}) + piece(circle({}, 29), kGold) + jewel({}, 25, kBlue) +
           twinkles({{68, -66}, {-70, 64}, {-68, -66}});
}

Svg royalSpinner() {
    const Svg crowns = around(4, crown({0, -36}, 62));
    const Svg velvet = piece(circle({}, 58), kGold) + plump(circle({}, 51), kPurple, glitter());
    return velvet + jewels(4, 58, 15, {kRed, kGreen, kBlue, kPink}, 45) + crowns +
           shell(circle({0, -2}, 34), kGold, goldLeaf()) + fill(circle({0, -2}, 28), kNight.dome()) +
           gem({0, 1}, 26, kSky) + twinkles({{68, -68}, {-68, 68}, {-68, -68}, {68, 68}});
}

}  // namespace

// The position in this list names the picture: Toys.cpp counts from 1 and spinners are its third
// family, so bar becomes toy_3_obj_1.png. Inserting or moving a toy renames those after it.
std::vector<Svg> spinners() {
    return {bar(),        classic(),       cross(),       dimpled(),    marbles(), gear(),        pinwheel(),
            shipsWheel(), daisy(),         ninjaStar(),   candySwirl(), hearts(),  snowflake(),   goldfish(),
            flames(),     rainbowBlades(), starCluster(), sun(),        peacock(), royalSpinner()};
}

Svg spinnerEmblem() {
    return rotor({3, kLobe, {kGreen}}) + weights(3, 46, 18, {kRed, kBlue, kOrange}) + bearing(14, kPearl);
}

}  // namespace art::toys
