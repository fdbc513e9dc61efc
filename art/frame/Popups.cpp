// The settings and rate-us popups.

#include "art/kit/Kit.h"

namespace art {
namespace {

/// The two switch rows stand 86 apart, so their tap areas must stay lower than that.
constexpr double kRowHeight = 84;
constexpr Size kWideButton{380, 116};

// The ribbon's top, at -292, rises above the panel's, at -258, so the picture must leave room
// there. The panel ends at 350, the lower edge of the 700-high picture.
Svg settingsBoard() {
    Svg rows;
    // The centres are 86 apart, the distance that kRowHeight has to stay under, so change them
    // together. Bars 76 high leave a gap of 10.
    for (const int y : {-123, -37}) rows += fill(box({0, y}, {470, 76}, kRound), kPurple.light, 0.3);
    return panel({0, 46}, {590, 608}) + rows + ribbon({0, -236}, {420, 112}, "Settings");
}

Svg toggle(bool on) {
    const Tone& tone = on ? kGreen : kGrey;
    // The sign puts the knob and the word on opposite sides: on moves the knob 46 to the right and
    // the word 28 to the left, off the reverse. The knob's edge, 46 + 29 = 75, meets the end of
    // the 150-wide track.
    const int side = on ? 1 : -1;
    const Path track = box({}, {150, 58}, kRound);
    return grown(track, tone.dark, 3) + fill(track, linear({{0, mix(tone.base, tone.dark, 0.5)}, {0.5, tone.base}})) +
           text({-side * 28, -1}, on ? "ON" : "OFF", {32, tone.dark}) +
           plastic(circle({side * 46, -2}, 29), {kWhite, kSnow.base, tone.dark}, {4, 3, 0});
}

Svg rowLabel(Icon which, const std::string& name, bool on) {
    // Used both to measure the name and to draw it. Half the measured width is added to -68
    // because text is placed by its centre, so that Sound and Vibration start at the same x.
    constexpr double kNameSize = 42;
    const Tone& tone = on ? kBlue : kGrey;
    return plastic(circle({-115, -2}, 31), tone, {3, 2.5, 3}) + icon({-115, -3}, which, 46, tone.dark) +
           text({-68 + textWidth(name, kNameSize) / 2, 0}, name, {.size = kNameSize, .paint = on ? kInk : kGrey.dark});
}

const Collection kSettings([](Catalog& catalog) {
    catalog.centred("s_setting_pop.png", {600, 700}, settingsBoard());
    // Both states of a control share one size and layout, so one picture can replace the other
    // without a shift. The names come out as s_on_btn.png, s_sound_on_btn.png and
    // s_haptic_on_btn.png, and likewise with off.
    for (const bool on : {true, false}) {
        const char* state = on ? "on" : "off";
        catalog.centred(cat("s_", state, "_btn.png"), {170, kRowHeight}, toggle(on));
        catalog.centred(cat("s_sound_", state, "_btn.png"), {300, kRowHeight},
                        rowLabel(on ? Icon::kSoundOn : Icon::kSoundOff, "Sound", on));
        catalog.centred(cat("s_haptic_", state, "_btn.png"), {300, kRowHeight},
                        rowLabel(on ? Icon::kHapticOn : Icon::kHapticOff, "Vibration", on));
    }
    addButton(catalog, "s_rateus_btn.png", kWideButton, {.tone = kPink, .icon = Icon::kStar, .caption = "Rate us"});
    addButton(catalog, "levels_btn.png", kWideButton, {.tone = kBlue, .icon = Icon::kGrid, .caption = "Levels"});
    addButton(catalog, "bs_theme_btn.png", kWideButton, {.tone = kPurple, .icon = Icon::kPalette, .caption = "Themes"});
    addButton(catalog, "s_home_btn.png", kWideButton, {.tone = kOrange, .icon = Icon::kHome, .caption = "Home"});
    catalog.centred("alert_icon.png", {56, 56},
                    fill(circle({}, 27), kWhite) + ball({}, 24, kRed) + text({0, -1}, "!", {38, kRed.dark}));
});

const Collection kRateUs([](Catalog& catalog) {
    catalog.centred("rateus_pop.png", {690, 590},
                    panel({0, 2}, {690, 520}) + text({0, -143}, "Do you like Brisquel?", {.size = 38, .paint = kInk}));
    catalog.centred("rateus_tex_tag.png", {440, 112}, ribbon({}, {440, 112}, "Rate us"));
    catalog.centred("star_1.png", {106, 106}, star({}, 52));
    catalog.centred("star_2.png", {106, 106}, star({}, 50, {"#f1e6ff", kPurple.light, kPurple.base}));
    addButton(catalog, "rate_btn.png", {264, 112}, {.tone = kGreen, .icon = Icon::kHeart, .caption = "Rate"});
    addButton(catalog, "later_btn.png", {264, 112}, {.tone = kBlue, .icon = Icon::kClock, .caption = "Later"});
});

/// Shown over any screen when the phone could not keep what the child has just done.
const Collection kStoreNotice([](Catalog& catalog) {
    // Shared by the disc, the ball and the exclamation mark, so that they move as one. The ball of
    // radius 36 on a disc of 40 leaves a white rim of 4.
    constexpr Point kMark{-232, -10};
    catalog.centred("store_notice.png", {620, 170},
                    panel({}, {620, 170}, kOrange) + fill(circle(kMark, 40), kWhite) + ball(kMark, 36, kRed) +
                        text(kMark + Point{0, -2}, "!", {58, kRed.dark}));
});

}  // namespace
}  // namespace art
