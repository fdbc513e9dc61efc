// The water-sort board: its background, its buttons and the popup of a locked tube.

#include "art/water/Tubes.h"

namespace art {
namespace {

constexpr Size kBackground{768, 1366};

/// Everything below a wavy line at `level`.
Path waves(double level, double swell, double length, double shift) {
    Path path = cat("M", -shift, " ", level, "q", length / 4, " ", -2 * swell, " ", length / 2, " 0");
    for (double x = length / 2 - shift; x < kBackground.x; x += length / 2) path += cat("t", length / 2, " 0");
    return path + cat("V", kBackground.y, "H", -shift, "Z");
}

Svg fish(Point centre, double scale, bool swimsLeft) {
    const Svg body = fill(ellipse({}, {30, 15}), kWhite) + fill("M-22 0L-48-15Q-41 0-48 15Z", kWhite) +
                     fill(circle({16, -3}, 3), kBlue.base);
    return place(centre, stretch({swimsLeft ? -1 : 1, 1}, body), scale);
}

Svg seaweed(Point root, double scale, const Color& color) {
    const Path fronds = "M0 0q-16-25 0-50t0-50t0-40M24 0q18-20 4-42t4-46M-24 0q-16-16-4-34t-6-34";
    return place(root, stroke(fronds, color, 13), scale);
}

Svg nightSky() {
    Svg sky = fill(box({384, 140}, {768, 280}), linear({{0, kNight.dark}, {1, kNight.light}}));
    int index = 0;
    for (const Point spot : scatter({768, 210}, 26)) {
        const Svg twinkle = fade(0.4, sparkle(spot, 3 + index++ * 5 % 7));
        const bool isBehindLabels = spot.x > 230 && spot.x < 530 && spot.y > 85;
        if (!isBehindLabels) sky += twinkle;
    }
    return sky;
}

/// Where the waves break, at the top of the background.
constexpr double kShore = 242;

/// Sunbeams, bubbles and fish.
Svg lagoonLife() {
    Svg life;
    int index = 0;
    for (const int x : {90, 330, 600}) {
        const double top = kShore + 16;
        life += fill(polygon({{x, top}, {x + 70, top}, {x + 190, 1100}, {x + 30, 1100}}),
                     linear({{0, kWhite, 0.8}, {1, kWhite, 0}}));
    }
    for (const Point spot : scatter({768, 900}, 22)) {
        const double radius = 6 + index++ * 7 % 12;
        life += stroke(ellipse(spot + Point{0, 290}, {radius, radius * 0.8}), kWhite, 2.5);
    }
    life += fish({96, 716}, 0.9, false) + fish({668, 690}, 0.75, true) + fish({716, 730}, 0.5, true) +
            fish({420, 1150}, 0.8, false);
    return fade(0.55, life);
}

Svg seabed() {
    return seaweed({56, 1250}, 1, kTeal.light) + seaweed({706, 1250}, 1.15, kTeal.light) +
           seaweed({590, 1262}, 0.6, kPink.light) + seaweed({190, 1262}, 0.55, kPurple.light) +
           fill(waves(1228, 9, 520, 120), "#c9f1f0") + fill(waves(1256, 10, 640, 380), "#fdf1d3") +
           place({300, 1266}, fade(0.8, star({}, 24, kOrange)), 1, 18);
}

/// A pale lagoon, on which even the darkest liquids stand out, under a night sky for the yellow labels. The game
/// stretches it by device. The shore passes under the labels and the buttons, and above the top row of every board,
/// but for the three rows of a phone: their top row stands so high that the shore passes behind its upper slots, well
/// clear of the tubes' rims.
Svg background() {
    const Svg surf = fill(waves(kShore, 4, 192, 60), kBlue.base) + fill(waves(kShore + 5, 4, 192, 0), kWhite);
    const Svg lagoon = fill(waves(kShore + 10, 4, 192, 0), linear({{0, "#e2f8ff"}, {0.55, "#c2ecff"}, {1, "#96d8fb"}}));
    return nightSky() + surf + lagoon + lagoonLife() + seabed();
}

/// The undo button carries its count low on its face, so the whole row sits low in its pictures.
void addRowButton(Catalog& catalog, const std::string& name, double width, const ButtonStyle& style,
                  const Svg& extra = "") {
    catalog.centred(name, {width, 92}, button({0, 4}, {width, 92}, style) + extra);
}

void addButtonRow(Catalog& catalog) {
    addRowButton(catalog, "1b_setting_btn.png", 104, {.tone = kBlue, .icon = Icon::kGear});
    addRowButton(catalog, "1b_suffle_btn.png", 104, {.tone = kGreen, .icon = Icon::kReplay});
    addRowButton(catalog, "1b_undo_btn.png", 140, {.tone = kPink},
                 icon({-29, -1}, Icon::kUndo, 52, kPink.dark) + fill(box({27, 3}, {48, 54}, 18), kInk));
    addRowButton(catalog, "1b_undo_video_btn.png", 140, {.tone = kPink, .icon = Icon::kUndo, .video = true});
    addRowButton(catalog, "1skip_lvl_btn.png", 136, {.tone = kOrange, .icon = Icon::kSkip, .video = true});
    addRowButton(catalog, "1theme_btn.png", 120, {.tone = kPurple, .icon = Icon::kPalette});
    catalog.centred("hoop_alert_btn.png", {38, 38},
                    fill(circle({}, 18.5), kWhite) + ball({}, 16, kRed) + text({0, -1}, "!", {26, kRed.dark}));
    catalog.centred("1b_hint_+3_icon.png", {190, 130},
                    button({}, {190, 130}, {.tone = kPink, .icon = Icon::kUndo, .caption = "+3"}));
    // It lies between the top buttons and the caps of a three-row board on the phone, with room for its pulse.
    catalog.centred("tap_to_s_tex_1.png", {300, 46}, text({0, -7}, "Tap to start", {32, kInk}));
}

/// A video button a child's finger can find, as wide as the picture, under a padlock; the taller the tube, the further
/// apart. The tube takes the tap.
constexpr Size kLockedTubeButton{100, 100};

double lockGap(int slots) {
    return 32 + 4 * slots;
}

Svg lockBadge(int slots) {
    const double gap = lockGap(slots);
    return icon({0, -gap}, Icon::kLock, 62, kInk, kYellow.base) +
           button({0, gap}, kLockedTubeButton, {.tone = kOrange, .video = true});
}

Svg unlockOffer() {
    const Svg tubes = place({-170, 0}, filledTube(0, 3, {kRed.base, kYellow.base, kGreen.base}), 0.95, -8) +
                      place({170, 0}, filledTube(0, 3, {kBlue.base, kPink.base, kOrange.base}), 0.95, 8) +
                      place({}, filledTube(0, 3, {}), 1.25) + plastic(circle({0, 4}, 34), kGreen, {4, 3, 4}) +
                      icon({0, 3}, Icon::kPlus, 46, kGreen.dark) + sparkle({-88, -104}, 20, kYellow.base) +
                      sparkle({92, 92}, 16, kYellow.base);
    return panel({0, 36}, {640, 660}) + glow({0, -36}, 220, kYellow.light) + place({0, -36}, tubes) +
           text({0, 146}, "Get one more tube!", {.size = 44, .paint = kInk}) +
           ribbon({0, -272}, {440, 116}, "Extra tube");
}

const Collection kBoard([](Catalog& catalog) {
    catalog.picture("bg_w_1.png", kBackground, background());
    addButtonRow(catalog);
    // The row is drawn one button after another, and the undo button's count lies apart from the theme button.
    catalog.sheet("sheet_water_row", {"1b_setting_btn.png", "1b_suffle_btn.png", "1b_undo_btn.png", "1theme_btn.png",
                                      "hoop_alert_btn.png"});
    for (int slots = 3; slots <= 6; ++slots) {
        const Size size{kLockedTubeButton.x, 2 * (lockGap(slots) + kLockedTubeButton.y / 2 + 2)};
        catalog.centred(cat(slots, "_tube_video_icon.png"), size, lockBadge(slots));
    }
    catalog.centred("w_unlock_tube_pop.png", {640, 740}, unlockOffer());
    addButton(catalog, "gm_unlock_now_btn.png", {420, 124}, {.tone = kOrange, .caption = "Unlock", .video = true});
    // The tutorial shows it at half size, and holds it by the fingertip.
    catalog.picture("hand_ind.png", {300, 330}, shadow(hand({120, 66}, 240), 5));
});

}  // namespace
}  // namespace art
