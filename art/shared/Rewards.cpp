// Coins, and what the result overlays and the reward chests have in common.

#include "art/shared/Motifs.h"

namespace art {
namespace {

Svg starStruckFace() {
    const Path mouth = "M-66 22Q0 36 66 22C62 108-62 108-66 22Z";
    Svg face = emojiHead();
    face += grown(mouth, kInk, 4) +
            clip(mouth, fill(ellipse({0, 88}, {38, 27}), kRed.light) + fill(ellipse({0, 22}, {72, 23}), kWhite));
    for (const int side : {-1, 1}) {
        face += fill(ellipse({side * 88, 18}, {19, 13}), kPink.base, 0.55) +
                place({side * 46, -32}, star({}, 40, kRed), 1, side * 10);
    }
    return shadow(face, 4) + sparkle({-126, -108}, 22) + sparkle({128, -92}, 16, kYellow.light) +
           sparkle({122, 112}, 19);
}

/// No higher than 160: the tangram overlay hangs its level ribbon 210 below the banner's top.
void addPraiseBanners(Catalog& catalog) {
    const std::vector<std::pair<std::string, Tone>> praises{
        {"Awesome!", kPink}, {"Amazing!", kBlue}, {"Fantastic!", kOrange}, {"Well done!", kGreen}};
    int number = 0;
    for (const auto& [words, tone] : praises) {
        const Svg stars = place({-236, -48}, star({}, 28), 1, -18) + place({236, -48}, star({}, 28), 1, 18);
        catalog.centred(
            cat("tex_", ++number, ".png"), {620, 160},
            ribbon({0, 2}, {620, 152}, "", tone) + text({0, -18}, words, {86, tone.dark, kWhite, 410}) + stars);
    }
}

void addChest(Catalog& catalog) {
    catalog.centred("h_box_close.png", kChestSize, rewardChest(false));
    catalog.centred("h_box_open.png", kChestSize, rewardChest(true));
    // Purple rather than gold: white and yellow labels stand on it. It stands on a veil of the backdrop's colour, so
    // that the result it opens over does not show through the glow.
    const Svg veil = blur(16, fill(box({}, {716, 716}, 200), kVeil, 0.92));
    catalog.centred("bg_glow.png", {760, 760}, veil + glow({}, 380, kPurple.base) + glow({}, 230, kPink.light, 0.8));
    catalog.centred("round_ani.png", {600, 600}, rays({}, 300, kYellow.light, 0.42));
    addButton(catalog, "double_btn.png", {420, 134}, {.tone = kOrange, .caption = "Double", .video = true});
    addButton(catalog, "collect_btn.png", {340, 116}, {.tone = kGreen, .icon = Icon::kCheck, .caption = "Collect"});
}

const Collection kRewards([](Catalog& catalog) {
    catalog.picture("coin_btn.png", {168, 64}, counterPill({74, 33}, {148, 54}) + coin({131.5, 32}, 31.5));
    catalog.centred("coin_partical.png", {56, 56}, coin({}, 28));
    catalog.centred("clam_coin.png", {56, 56}, coin({}, 28));
    // Dark, for the bright green label.
    catalog.picture("earn_coin_box.png", {420, 104},
                    plastic(box({210, 49}, {410, 90}, kRound), kPurple, {6, 3, 0}) +
                        fill(box({210, 50}, {394, 74}, kRound), kNight.dark) + coin({364, 50}, 35));
    catalog.centred("emoji.png", {300, 290}, starStruckFace());
    addPraiseBanners(catalog);
    addChest(catalog);
    addButton(catalog, "tr_next_level_btn.png", {380, 134}, {.icon = Icon::kPlay, .caption = "Next"});
});

}  // namespace
}  // namespace art
