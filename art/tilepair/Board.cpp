// The tile-pair board: its background, the rows above and below the tiles, and the frost of a freeze.

#include "art/kit/Kit.h"

namespace art {
namespace {

/// Stretched sideways on the screen, so nothing on it is round.
Svg topPanel(Size size) {
    const Path bar = box({size.x / 2, size.y / 2 - 20}, {size.x + 40, size.y + 8});
    const Svg edge = fill(box({size.x / 2, size.y - 14}, {size.x, 8}), kPurple.light);
    return fill(box({size.x / 2, size.y - 5}, {size.x, 10}), linear({{0, kNight.dark, 0.4}, {1, kNight.dark, 0}})) +
           fill(bar, linear({{0.2, kPurple.base}, {1, kPurple.dark}})) + edge;
}

/// A dark hollow for a bright label or a bar.
Svg well(Size size, const Tone& rim) {
    return plastic(box({0, -1}, size - Size{6, 8}, kRound), rim, {2, 2, 0}) +
           fill(box({0, -1}, size - Size{16, 18}, kRound), linear({{0, kNight.dark}, {1, kNight.base}}));
}

Svg booster(const Tone& tone, Icon which) {
    const Svg price = well({112, 46}, kSnow) + gem({-29, -1}, 16) + text({15, -1}, "100", {.size = 30});
    return button({0, -14}, {128, 128}, {.tone = tone, .icon = which, .radius = kRound}) + place({0, 54}, price);
}

/// A garland of ice for the left side. Phones show a little more than the picture covers, so nothing on it ends in a
/// straight edge; and it keeps clear of the two rows of buttons.
Svg frost() {
    constexpr int kFlakes = 13;
    Svg mist;
    Svg ice;
    for (int flake = 0; flake < kFlakes; ++flake) {
        const bool isLarge = flake % 2 == 0;
        const Point spot{isLarge ? 48 : 34, 200 + flake * 65};
        mist += fill(ellipse({46, spot.y}, {46, 90}), radial({{0, kWhite, 0.45}, {1, kBlue.light, 0}}));
        ice += place(spot, icon({}, Icon::kSnowflake, isLarge ? 72 : 42, kBlue.base), 1, 23 * flake);
        if (!isLarge) ice += sparkle(spot + Point{42, flake * 7 % 20 - 10}, 12);
    }
    return mist + ice;
}

void addTopRow(Catalog& catalog) {
    catalog.picture("p_up_panel.png", {580, 220}, topPanel({580, 220}));
    // Shown at nine tenths on the phone, and at least 88 across there.
    addButton(catalog, "p_setting_btn.png", {100, 100}, {.tone = kOrange, .icon = Icon::kGear});
    catalog.centred("p_star.png", {48, 48}, star({}, 23));
    // The same pill as the gems beside it.
    catalog.centred("timer_btn.png", {216, 76}, counterPill({16, 0}, {180, 60}, kNightPill));
    catalog.centred("p_timer_icon.png", {76, 76}, ball({}, 37, kBlue) + icon({}, Icon::kClock, 54, kBlue.dark));
    catalog.centred("gems_btn.png", {200, 76}, counterPill({-14, 0}, {168, 60}, kNightPill) + gem({62, 0}, 30));
    addButton(catalog, "gems_plus_btn.png", {56, 56}, {.icon = Icon::kPlus, .radius = kRound});
}

void addBottomRow(Catalog& catalog) {
    catalog.centred("p_hint_btn.png", {128, 156}, booster(kOrange, Icon::kBulb));
    catalog.centred("p_snow_btn.png", {128, 156}, booster(kBlue, Icon::kSnowflake));
    catalog.centred("p_progress_bar.png", {440, 72}, place({1, 0}, well({438, 72}, kPurple)));
    catalog.centred("p_progress.png", {416, 48}, plastic(box({0, -1}, {412, 42}, kRound), kYellow, {2, 2, 4}));
    constexpr int kLongestCombo = 15;
    for (int count = 1; count <= kLongestCombo; ++count) {
        const Tone& tone = kRainbow[(count + 3) % kRainbow.size()];
        const std::string words = count < kLongestCombo ? cat("Combo x", count) : "Super combo!";
        catalog.centred(cat("combo_", count, ".png"), {360, 84},
                        text({0, -3}, words, {58, mix(tone.dark, kInk, 0.4), kWhite, 350}));
    }
}

const Collection kBoard([](Catalog& catalog) {
    catalog.picture("p_bg.png", {768, 1366}, backdrop({768, 1366}, "#1f6fc4", "#12a5a8", 0.07));
    catalog.picture("ws_fnow_hint_use.png", {100, 1330}, frost());
    addTopRow(catalog);
    addBottomRow(catalog);
    catalog.sheet("sheet_tilepair_boosters", {128, 156}, {"p_hint_btn.png", "p_snow_btn.png"});
});

}  // namespace
}  // namespace art
