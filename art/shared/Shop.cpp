// The strip of boxes under the trade table and under the pop-it board.

#include "art/shared/Motifs.h"

namespace art {
namespace {

constexpr Size kTray{768, 200};
constexpr Size kTab{192, 52};
constexpr Size kBox{138, 138};
/// Tall enough for a child's finger on both phones.
constexpr Size kUnlockButton{120, 90};
/// The price label's line: labels stand 51.5 (the price) and 24 ("GET") above the button's bottom edge.
constexpr double kPriceLine = kUnlockButton.y - 51.5;

Svg tray() {
    const auto band = [](double top, double bottom, const Paint& paint) {
        return fill(box({kTray.x / 2, (top + bottom) / 2}, {kTray.x, bottom - top}), paint);
    };
    return band(0, kTray.y, kPurple.dark) + band(0, 193, kPurple.base) +
           band(10, 184, linear({{0, kNight.base}, {0.12, kNight.light}, {1, kPurple.dark}})) +
           band(0, 8, kYellow.base) + band(8, 10, kYellow.dark) + band(184, 187, kPurple.light);
}

/// Runs on below the picture's edge, so that it joins the tray. The chosen tab also stands taller.
Svg tab(const Tone& tone, double top) {
    return plastic(box({kTab.x / 2, top + 45}, {kTab.x - 10, 90}, 24), tone, {0, 3, 0}) +
           fill(box({kTab.x / 2, top + 10}, {kTab.x - 44, 11}, kRound), kWhite, 0.35);
}

/// The price label lands on the upper band and the white "GET" label on the lower one.
Svg unlockButton(const Tone& tone, const Svg& upperBand) {
    return plastic(box({60, kUnlockButton.y / 2}, {114, kUnlockButton.y - 9}, 17), tone, {3.5, 2.5, 0}) + upperBand;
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
