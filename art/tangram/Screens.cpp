// The tangram's mode selection, play scene, popups and chest.

#include "Classes/TangramLevels.h"
#include "art/shared/Motifs.h"
#include "art/tangram/Hexagons.h"

namespace art {
namespace {

// The background

Svg cloud(Point centre, double scale) {
    const Path puffs = box({0, 18}, {210, 56}, kRound) + ellipse({-34, -8}, {52, 42}) + ellipse({36, 0}, {42, 32});
    return place(centre, fill(puffs, kWhite, 0.6), scale);
}

Svg flower(Point centre, const Tone& tone) {
    Path petals;
    for (int petal = 0; petal < 5; ++petal) petals += circle(polar(11, 72 * petal), 8);
    return place(centre, stretch({1, 0.86}, grown(petals, tone.dark, 1.5) + fill(petals, tone.light) +
                                                fill(circle({}, 6), kWhite)));
}

/// Pale where the outline lies. The list of modes ends on the lawn's border: on a tall phone at its upper edge, on
/// a phone at its lower one.
Svg meadow() {
    constexpr double kLawnTop = 1181;
    constexpr double kBorder = 19;
    Svg scene = fill(box({384, 683}, {768, 1366}), linear({{0, "#86d8ff"}, {0.4, "#b4dcff"}, {0.8, "#e2ccff"}}));
    scene += cloud({90, 250}, 1) + cloud({700, 330}, 0.8) + cloud({420, 160}, 0.6) + cloud({30, 760}, 0.7) +
             cloud({730, 850}, 1);
    scene += fill(ellipse({150, 1200}, {420, 190}) + ellipse({660, 1200}, {380, 165}), "#c4f2a8");
    scene += fill(box({384, kLawnTop + 100}, {768, 200}), linear({{0, kGreen.light}, {1, kGreen.base}}));
    scene += fill(box({384, kLawnTop + kBorder / 2}, {768, kBorder}), mix(kGreen.light, kGreen.base, 0.6));
    for (int index = 0; index < 12; ++index) {
        const Point spot{38 + 63 * index, kLawnTop + 48 + index * 47 % 110};
        scene += flower(spot, std::array{kPink, kYellow, kPurple, kOrange}[index % 4]);
    }
    return scene;
}

// The play scene

/// The scene widens both panels by this much, so they are drawn that much narrower.
constexpr double kPanelStretch = 1.31;

void addPanel(Catalog& catalog, const std::string& name, double height, const Svg& drawing) {
    catalog.centred(name, {588, height}, stretch({1 / kPanelStretch, 1}, drawing));
}

Svg topBar() {
    const Path plate = box({0, 28}, {254, 92}, 28);
    return shadow(plastic(box({0, -40}, {800, 266}, 56), kPurple, {8, 3, 0}), 4) + grown(plate, kPurple.light, 2.5) +
           fill(plate, kNight.base);
}

/// Pieces may lie right at the screen's sides, so the tray has a rim only above and below.
Svg tray() {
    const Path well = box({0, -6}, {900, 252});
    return shadow(plastic(box({0, -6}, {900, 280}), kPurple, {7, 3, 0}), 3) + grown(well, kPurple.dark, 2) +
           fill(well, kPaper) + fill(box({0, -128}, {900, 8}), kPurple.dark, 0.12);
}

/// A lit bulb with a face, 100 high.
Svg bulb() {
    const Path glass = circle({0, -14}, 33) + roundedPolygon({{-25, 6}, {25, 6}, {14, 32}, {-14, 32}}, 5);
    return plastic(box({0, 36}, {28, 20}, 8), kGrey, {2, 2.5, 0}) + stroke("M-13 39H13", kGrey.dark, 2) +
           plastic(glass, {"#fffbd0", kYellow.base, kOrange.dark}, {0, 2.5, 0}) + glint({-5, -20}, 27) +
           smile({0, -11}, 52);
}

void addPlayScene(Catalog& catalog) {
    constexpr Size kButton{96, 96};
    addPanel(catalog, "b_ui_panel.png", 240, topBar());
    addPanel(catalog, "b_panel.png", 320, tray());
    addButton(catalog, "bbl_setting_btn.png", kButton, {.tone = kOrange, .icon = Icon::kGear});
    addButton(catalog, "replay_btn.png", kButton, {.tone = kGreen, .icon = Icon::kReplay});
    addButton(catalog, "skip_lvl_btn.png", kButton, {.tone = kPink, .icon = Icon::kSkip});
    addButton(catalog, "b_hint_icon.png", {88, 96}, {.tone = kBlue, .art = place({0, 3}, bulb(), 1.15)});
    // As wide as it can be and still keep clear of the screen's rounded corner, beside which it stands.
    catalog.centred("b_hint_round.png", {54, 52},
                    fill(box({}, {53, 51}, kRound), kWhite) +
                        fill(box({}, {48, 46}, kRound), linear({{0, kRed.base}, {1, kRed.dark}})));
    catalog.picture("b_coin_btn.png", {168, 56}, counterPill({94, 28}, {148, 48}, kNightPill) + coin({28, 28}, 28));
    catalog.centred("lc_patti.png", {580, 96},
                    plastic(box({0, -1}, {570, 80}, kRound), {kPurple.base, kPurple.dark, kNight.dark}, {5, 3, 0}) +
                        star({-246, -1}, 24) + star({246, -1}, 24));
}

// Popups and the chest

Svg hintPrize(int hints) {
    return place({-6, 0}, bulb(), 1.5) + plastic(circle({52, 44}, 31), kGreen, {4, 3, 0}) +
           text({51, 43}, cat("+", hints), {42, kGreen.dark});
}

Svg skipBoard() {
    const auto step = [](double x, int colour) { return place({x, -46}, bubbleHexagon(colour), 0.9); };
    return panel({0, 26}, {570, 448}) + ribbon({0, -182}, {400, 108}, "Skip level") + step(-130, 4) +
           icon({0, -46}, Icon::kNext, 84, kOrange.dark, kOrange.light) + step(130, 2);
}

void addPopups(Catalog& catalog) {
    constexpr Size kPrize{180, 180};
    catalog.centred("free_hint_pop.png", {600, 660}, panel({0, 24}, {590, 612}));
    catalog.centred("free_hints_tag.png", {420, 108}, ribbon({}, {420, 108}, "Free hint"));
    catalog.centred("watch_a_video_tex-.png", {500, 60},
                    text({}, "Watch a video to get a hint", {.size = 40, .paint = kInk, .maxWidth = 480}));
    const Path frame = box({0, -2}, {250, 220}, 40);
    catalog.centred("hint_box.png", {264, 240},
                    plastic(frame, kBlue, {6, 3, 0}) + clip(frame, rays({}, 190, kWhite, 0.8)));
    catalog.centred("hint_1_icon.png", kPrize, hintPrize(1));
    catalog.centred("hint_1_collect.png", {240, 240},
                    glow({}, 120, kYellow.light) + hintPrize(1) + sparkle({-80, -60}, 18) + sparkle({72, -70}, 14));
    addButton(catalog, "watch_now_btn.png", {380, 116}, {.tone = kOrange, .caption = "Watch", .video = true});
    catalog.centred("skip_lvl_pop.png", {580, 500}, skipBoard());
    addButton(catalog, "skip_lvl_btn1.png", {380, 116}, {.tone = kOrange, .caption = "Skip", .video = true});
    for (const int hints : {1, 2}) catalog.centred(cat("m_hint_+", hints, "_icon.png"), kPrize, hintPrize(hints));
    catalog.centred("box_ani_6.png", kChestSize, rewardChest(true));
}

/// A grey chest that fills with its colours. It stands on the picture's lower edge, so the first step already shows.
void addChestBar(Catalog& catalog) {
    constexpr Size kSize{300, 296};
    const Svg chest = place({0, 10}, rewardChest(false));
    catalog.centred("l_progress_bar.png", kSize, greyed(chest) + silhouette(kNight.base, fade(0.55, chest)));
    catalog.centred("l_progress.png", kSize, chest);
}

// The mode selection

/// A cluster of hexagons that grows with the mode.
Svg modeEmblem(int mode) {
    constexpr int kCells[]{19, 20, 28, 27, 26, 18, 11, 12};
    Svg rim;
    Svg faces;
    Point low{1e3, 1e3};
    Point high;
    for (int i = 0; i < 3 + mode; ++i) {
        const Point spot = tangram::cellPlace(kCells[i]);
        low = {std::min(low.x, spot.x), std::min(low.y, spot.y)};
        high = {std::max(high.x, spot.x), std::max(high.y, spot.y)};
        rim += grown(polygon(regularCorners(spot, 58, 6, 30)), kWhite, 9);
        faces += place(spot, bubbleHexagon((mode + 2 + 3 * (i / 2)) % kHexagonColours));
    }
    return place({}, place(-(low + high) / 2, rim + faces), 130 / (std::max(high.x - low.x, high.y - low.y) + 120));
}

/// The screen writes the progress on the dark pill.
Svg modeCard(int mode, bool isLocked) {
    const Tone tone = isLocked ? kGrey : std::array{kGreen, kOrange, kPink, kBlue, kPurple, kRed}.at(mode);
    const Path pill = box({231, 0}, {150, 62}, kRound);
    Svg card = shadow(plastic(box({0, -5}, {680, 164}, 46), tone, {8, 3, 6}), 3) + grown(pill, kWhite, 3) +
               fill(pill, mix(tone.dark, kNight.dark, 0.45)) +
               text({-8, -32}, tangram::modeName(mode), {58, tone.dark, kWhite, 290});
    for (int i = 0; i <= mode; ++i) card += star({-8 + 44 * (i - mode / 2.0), 34}, 20, isLocked ? kSnow : kYellow);
    const Point left{-248, -5};
    if (!isLocked) return card + place(left, modeEmblem(mode));
    return card + place(left, fade(0.45, greyed(modeEmblem(mode)))) + icon(left, Icon::kLock, 104, kInk, kYellow.base);
}

void addModeSelection(Catalog& catalog) {
    addButton(catalog, "back_btn.png", {96, 96}, {.tone = kOrange, .icon = Icon::kBack});
    catalog.centred("mode_tag.png", {520, 90}, text({0, -2}, "Bubble Tangram", {66, kPurple.dark, kWhite, 500}));
    // Its lower edge is where the list begins; it reaches up past the top of a tall phone.
    catalog.centred("mode_patti.png", {768, 380}, shadow(plastic(box({0, -114}, {900, 230}), kPurple, {8, 3, 0}), 4));
    for (int mode = 0; mode < tangram::kModeCount; ++mode) {
        catalog.centred(cat("mode_btn_", mode + 1, ".png"), {700, 192}, modeCard(mode, false));
        if (mode < tangram::kFreeModes) continue;
        catalog.centred(cat("mode_btn_", mode + 1, "_lock.png"), {700, 192}, modeCard(mode, true));
    }
}

const Collection kTangram([](Catalog& catalog) {
    catalog.picture("bg_pa.png", {768, 1366}, meadow());
    addModeSelection(catalog);
    addPlayScene(catalog);
    // The board's buttons, drawn one after another.
    catalog.sheet("sheet_tangram_buttons", {"bbl_setting_btn.png", "b_hint_icon.png", "b_hint_round.png"});
    addPopups(catalog);
    addChestBar(catalog);
});

}  // namespace
}  // namespace art
