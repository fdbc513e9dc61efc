// The strip of boxes under the trade table and under the pop-it board.

#include "art/shared/Motifs.h"

namespace art {
namespace {

/// The screen hangs the tray by a point a fifth of the way down, where the tabs stand on its rim. The picture runs on
/// below the strip far enough to hold the buttons on the boxes, whose labels stand low, and so it begins a little
/// below its top edge.
constexpr Size kTray{768, 215};
constexpr double kTrayRim = kTray.y / 5 - 40;
constexpr Size kTab{192, 52};
constexpr Size kBox{138, 138};
/// Tall enough for a child's finger on both phones; the button is drawn in its middle.
constexpr Size kUnlockButton{120, 90};
/// The price label's line: labels stand 51.5 (the price) and 24 ("GET") above the picture's bottom edge.
constexpr double kPriceLine = kUnlockButton.y - 51.5;

Svg tray() {
    const auto band = [](double top, double bottom, const Paint& paint) {
        return fill(box({kTray.x / 2, (top + bottom) / 2}, {kTray.x, bottom - top}), paint);
    };
    constexpr double kFloor = kTray.y - 8.5;
    return band(kTrayRim, kTray.y, kPurple.dark) + band(kTrayRim, kTray.y - 3.5, kPurple.base) +
           band(kTrayRim + 10, kFloor, linear({{0, kNight.base}, {0.12, kNight.light}, {1, kPurple.dark}})) +
           band(kTrayRim, kTrayRim + 8, kYellow.base) + band(kTrayRim + 8, kTrayRim + 10, kYellow.dark) +
           band(kFloor, kFloor + 2.5, kPurple.light);
}

/// Runs on below the picture's edge, so that it joins the tray. The chosen tab also stands taller.
Svg tab(const Tone& tone, double top) {
    return plastic(box({kTab.x / 2, top + 45}, {kTab.x - 10, 90}, 24), tone, {0, 3, 0}) +
           fill(box({kTab.x / 2, top + 10}, {kTab.x - 44, 11}, kRound), kWhite, 0.35);
}

/// The price label lands on the upper band and the white "GET" label on the lower one. The face ends a little below
/// "GET", so that the button stands on the tray's floor.
Svg unlockButton(const Tone& tone, const Svg& upperBand) {
    return plastic(box({60, 50}, {114, 60}, 15), tone, {2.5, 2, 0}) + upperBand;
}

Svg priceBand(const Svg& token) {
    return fill(box({60, kPriceLine}, {104, 23}, 11), kWhite) + token;
}

const Collection kShop([](Catalog& catalog) {
    catalog.picture("panel.png", kTray, tray());
    catalog.picture("panel_up_obj_btn.png", kTab, tab(kPurple, 6));
    catalog.picture("panel_up_obj_select_btn.png", kTab, tab(kYellow, 3));
    catalog.centred("obj_icon_1.png", {48, 48}, place({0, 2}, popItEmblem(), 0.39));

    catalog.centred("panel_box.png", kBox,
                    plastic(box({0, -2}, {130, 126}, 24), {kWhite, kPaper, kPurple.light}, {4, 3, 0}));
    catalog.centred("panel_box_lock.png", kBox,
                    fade(0.3, grown(box({}, {130, 130}, 24), kPurple.dark, 3)) +
                        icon({42, -42}, Icon::kLock, 42, kInk, kYellow.base));
    catalog.centred("panel_box_select.png", kBox,
                    stroke(box({}, {127, 127}, 23), kGreen.dark, 11) +
                        stroke(box({}, {127, 127}, 23), kGreen.face(), 7) + ball({46, -46}, 21, kGreen) +
                        icon({46, -46}, Icon::kCheck, 27, kGreen.dark));

    int category = 0;
    for (const Tone& tone : {kRed, kBlue, kGreen, kPink}) {
        // Darker than the usual face, for the white count on it.
        const Tone deep{tone.base, mix(tone.base, tone.dark, 0.55), kWhite};
        // Also the invisible area that takes a locked box's taps, twice as wide: as tall as the button on the box.
        catalog.centred(cat("obj_no_btn_", ++category, ".png"), {72, 94},
                        shadow(plastic(circle({}, 21.5), deep, {0, 2.5, 0}), 2));
    }

    const Svg token = coin({93, kPriceLine}, 15);
    const Tone deepGreen{kGreen.base, mix(kGreen.base, kGreen.dark, 0.35), kGreen.dark};
    const Tone deepGrey{kGrey.base, mix(kGrey.base, kGrey.dark, 0.5), mix(kGrey.dark, kInk, 0.4)};
    const Tone deepOrange{kOrange.light, mix(kOrange.base, kOrange.dark, 0.25), kOrange.dark};
    catalog.picture("trade_obj_coin_btn.png", kUnlockButton, unlockButton(deepGreen, priceBand(token)));
    catalog.picture("trade_obj_down_coin_btn.png", kUnlockButton, unlockButton(deepGrey, priceBand(greyed(token))));
    catalog.picture("trade_obj_ad_btn.png", kUnlockButton,
                    unlockButton(deepOrange, videoMark({60, kPriceLine - 2}, 36)));
});

}  // namespace
}  // namespace art
