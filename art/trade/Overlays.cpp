// The overlays after a deal and after a refusal.

#include "art/shared/Motifs.h"

namespace art {
namespace {

/// Five equal zones over the arrow's path; the more coins, the greater the bonus.
Svg bonusBar() {
    constexpr double kZone = 391.0 / 5;
    const Path bar = box({0, -8}, {408, 52}, kRound);
    const std::array<Tone, 3> tones{kGreen, kBlue, kPurple};
    Svg zones;
    Svg coins;
    for (int zone = -2; zone <= 2; ++zone) {
        const int fromMiddle = std::abs(zone);
        // Each zone runs on under the next, and the outer ones to the ends of the bar.
        const double left = zone == -2 ? -210 : (zone - 0.5) * kZone;
        zones +=
            fill(box({left + 60, -8}, {120, 52}), tones[fromMiddle].face()) + fill(box({left, -8}, {3, 52}), kWhite);
        const int count = 3 - fromMiddle;
        for (int each = 0; each < count; ++each)
            coins += coin({zone * kZone + 18 * (each - (count - 1) / 2.0), -9}, 16);
    }
    return grown(bar, kWhite, 5) + clip(bar, zones) + coins;
}

/// The labels and the coin land 15 below the middle; the video mark stands above them.
Svg claimButton() {
    const Tone deep{kOrange.base, mix(kOrange.base, kOrange.dark, 0.22), mix(kOrange.dark, kInk, 0.15)};
    const Path shape = box({0, 13}, {388, 104}, 40) + box({0, -36}, {124, 76}, 30);
    return plastic(shape, {kOrange.light, deep.base, deep.dark}, {8, 3, 0}) + videoMark({0, -42}, 66) +
           text({4, 16}, "+", {48});
}

/// Sorry, but not in tears: refusing is a fair move.
Svg wistfulFace() {
    Svg features = stroke("M-38 70Q0 42 38 70", kInk, 11);
    for (const int side : {-1, 1}) {
        features += fill(ellipse({side * 84, 32}, {19, 13}), kPink.base, 0.55) +
                    fill(ellipse({side * 44, -10}, {22, 28}), kInk) + fill(circle({side * 44 - 7, -21}, 9), kWhite) +
                    fill(circle({side * 44 + 8, 3}, 4.5), kWhite) +
                    stroke(cat("M", side * 28, " -66Q", side * 46, " -50 ", side * 74, " -48"), kBrown.dark, 8);
    }
    return place({}, shadow(emojiHead() + features, 4), 1.25);
}

const Collection kOverlays([](Catalog& catalog) {
    catalog.centred("m_progress.png", {420, 80}, bonusBar());
    const Path pointer = roundedPolygon({{0, -22}, {25, 22}, {-25, 22}}, 9);
    catalog.centred("m_arrow.png", {60, 60}, grown(pointer, kWhite, 5) + plastic(pointer, kRed, {0, 2, 3}));
    catalog.centred("clam_coin_video_btn.png", {396, 160}, claimButton());
    addButton(catalog, "lose_tex.png", {340, 112},
              {.tone = kGreen, .icon = Icon::kCheck, .caption = "Collect", .art = coin({}, 48)});

    catalog.centred("trade_rejected_tex.png", {620, 160}, ribbon({0, 2}, {620, 152}, "No deal!", kPurple));
    catalog.centred("tr_emoji.png", {350, 360}, wistfulFace());

    constexpr Size kOffer{148, 156};
    catalog.centred("lc_mini_game_1_icon.png", kOffer, gameButton(kOffer, kPurple, tangramEmblem(), "Puzzle"));
    catalog.centred("lc_mini_game_2_icon.png", kOffer,
                    gameButton(kOffer, kBlue, place({}, waterSortEmblem(), 0.92), "Water Sort"));
    catalog.centred("lc_mini_game_3_icon.png", kOffer,
                    gameButton(kOffer, kOrange, place({}, tilePairEmblem(), 0.78), "Tile Pair"));
});

}  // namespace
}  // namespace art
