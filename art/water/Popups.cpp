// The water-sort result and the theme chooser.

#include "art/water/Tubes.h"

namespace art {
namespace {

/// Three sorted tubes that cheer from behind the board.
Svg cheeringTubes() {
    // One tone fills all three layers, so the tube looks sorted; the smile goes on last, over the
    // liquid.
    const auto cheering = [](const Tone& tone) {
        return filledTube(0, 3, {tone.base, tone.base, tone.base}) + smile({0, -36}, 62);
    };
    // The outer tubes lean 16 degrees away from the middle one, which is larger and drawn after
    // them, so it overlaps them.
    return place({-140, 34}, cheering(kPink), 1.1, -16) + place({140, 34}, cheering(kGreen), 1.1, 16) +
           place({}, cheering(kYellow), 1.25) + place({-256, 30}, star({}, 38), 1, -20) +
           place({256, 30}, star({}, 38), 1, 20) + sparkle({-96, -112}, 20) + sparkle({104, -122}, 16);
}

void addResult(Catalog& catalog) {
    // Drawing order matters: the panel's top edge is at 126 - 340 = -214 and covers the lower part
    // of the tubes, then the ribbon covers that edge.
    catalog.centred("lvl_c_pop.png", {640, 940},
                    place({0, -320}, cheeringTubes()) + panel({0, 126}, {620, 680}) +
                        ribbon({0, -180}, {600, 130}, "Well sorted!"));
    // The radius is half the picture's width, so the rays just reach its edges; a larger one needs
    // a larger picture.
    catalog.centred("lvl_c_ani.png", {860, 860}, rays({}, 430, kYellow.light, 0.55));
    catalog.centred("lc_tube_fill_animationl_.png", {300, 300},
                    glow({}, 150, kYellow.base, 0.7) + rays({}, 150, kOrange.base, 0.9));
    addButton(catalog, "lc_next_btn.png", {340, 120}, {.icon = Icon::kPlay, .caption = "Next"});

    // The liquid's picture is as high as the inside of the glass, so that a tenth of it is a tenth of the tube.
    const Path inside = "M-40-94H40V66A28 28 0 0 1 12 94H-12A28 28 0 0 1-40 66Z";
    catalog.centred(
        "lc_progress_wtr.png", {80, 188},
        fill(inside, linear({{0, kPink.base}, {0.35, kOrange.base}, {0.65, kYellow.base}, {1, kGreen.base}})));
    Path ticks;
    // A tenth of the inside height is 188 / 10 = 18.8, so tick 1 lies at -75.2, the longer tick 5
    // at 0 and tick 9 at 75.2. The ends need no tick.
    for (int tick = 1; tick < 10; ++tick) ticks += cat("M38 ", -94 + 18.8 * tick, "h", tick == 5 ? -26 : -14);
    // Both strokes follow the same path: the narrow light one leaves 2.25 of the dark one showing
    // on either side. The glass shares its origin with the liquid's picture, so the two line up
    // when their centres coincide.
    catalog.centred("lc_tube_wtr.png", {112, 216},
                    fill(inside, kBlue.light, 0.07) + stroke(ticks, kBlue.dark, 2.5, 0.7) +
                        stroke("M-25-72V60", kWhite, 8, 0.6) + stroke(inside, kBlue.dark, 8) +
                        stroke(inside, kBlue.light, 3.5) +
                        plastic(box({0, -98}, {102, 14}, kRound), kBlue, {2, 2.5, 2.5}));
}

/// The right edge of its picture is the right edge of the screen.
/// Its right end keeps clear of the screen's rounded corner, and its label stands right of the middle.
Svg coinPlate() {
    return counterPill({8, 1}, {117, 56}, kNightPill) + coin({-49, 0}, 28);
}

// Every card picture has this size and is centred on the same origin, so plates, thumbnails,
// outlines and badges fit when laid over each other.
constexpr Size kCard{208, 204};

Path cardShape() {
    // The shape spans -94 to 88 in height. Above it, 8 remain for the widest outline, which
    // reaches 7.5 beyond the edge.
    return box({0, -3}, kCard - Size{22, 22}, 30);
}

Svg thumbnail(int theme) {
    // The remainder keeps the index inside the rainbow. Theme 1 takes tones 5, 3 and 1 for the
    // left tube and 4 for the right.
    const auto shade = [theme](int step) { return kRainbow[(theme + step) % kRainbow.size()].base; };
    return place({-41, -3}, filledTube(theme, 3, {shade(4), shade(2), shade(0)}), 0.74) +
           place({41, -3}, filledTube(theme, 3, {shade(3), shade(3)}), 0.74);
}

Svg cornerBadge(const Tone& tone, Icon which) {
    return plastic(circle({72, 66}, 27), tone, {3, 3, 3}) + icon({72, 65}, which, 38, tone.dark);
}

void addCards(Catalog& catalog) {
    catalog.centred("h_done_btn.png", kCard, plastic(cardShape(), {"#f0fbff", "#c2ecff", kBlue.base}, {6, 3, 0}));
    // Only the tubes are drawn here, without a card behind them.
    for (int theme = 0; theme < kTubeThemes; ++theme) {
        catalog.centred(cat("h1_theme_0_", theme, ".png"), kCard, thumbnail(theme));
    }
    // Light enough to show what there is to win.
    catalog.centred("h_lock_btn.png", kCard,
                    fade(0.22, grown(cardShape(), kNight.base, 3)) + cornerBadge(kPurple, Icon::kLock));
    const auto outline = [](const Tone& tone) {
        return stroke(cardShape(), tone.dark, 15) + stroke(cardShape(), tone.base, 9);
    };
    catalog.centred("h_select_bg_btn.png", kCard, outline(kGreen) + cornerBadge(kGreen, Icon::kCheck));
    catalog.centred(
        "h_lock_playing_btn.png", kCard,
        fill(cardShape(), kYellow.light, 0.45) + outline(kYellow) + text({0, -4}, "?", {120, kOrange.dark}));
}

Svg die() {
    Svg pips;
    for (const Point pip : {Point{-22, -22}, {22, -22}, {0, 0}, {-22, 22}, {22, 22}}) {
        pips += fill(circle(pip, 8.5), kInk);
    }
    // The pips turn and shrink together with the body.
    return place({}, plastic(box({}, {82, 82}, 20), {kWhite, kSnow.base, kGreen.dark}, {5, 5, 0}) + pips, 0.95, -12);
}

void addChooser(Catalog& catalog) {
    catalog.centred("hoop_s_pop.png", {768, 1080}, panel({0, 16}, {768, 1048}));
    catalog.centred("1theme_tex_0.png", {410, 112}, ribbon({}, {410, 112}, "Themes"));
    catalog.centred("1pop_0_icon_btn.png", {520, 120},
                    fill(box({}, {510, 104}, kRound), kPurple.light, 0.3) +
                        place({-186, 0}, filledTube(0, 3, {kRed.base, kYellow.base, kGreen.base}), 0.44, -12) +
                        text({22, 0}, "Pick your tubes", {.size = 48, .paint = kInk}));
    addButton(catalog, "hoop_s_close_btn.png", {96, 96}, {.tone = kRed, .icon = Icon::kClose, .radius = kRound});
    addCards(catalog);

    constexpr Size kButton{304, 112};
    addButton(catalog, "h_coin_+150_video_btn.png", kButton,
              {.tone = kOrange, .caption = "+150", .video = true, .art = coin({}, 48)});
    // Composed by hand to set a picture on either side of the price. The die ends up 82 * 0.95 *
    // 0.66, about 51 wide.
    catalog.centred("h_0_unlock_random_btn.png", kButton,
                    button({}, kButton, {}) + place({-84, -8}, die(), 0.66) + text({0, -8}, "150", {56, kGreen.dark}) +
                        coin({84, -6}, 30));
}

const Collection kPopups([](Catalog& catalog) {
    addResult(catalog);
    catalog.centred("h_coin_btn.png", {156, 64}, coinPlate());
    addChooser(catalog);
});

}  // namespace
}  // namespace art
