// The popups and result overlays of the tile-pair game.

#include "art/shared/Motifs.h"

namespace art {
namespace {

Svg gemHeap() {
    return place({-52, 14}, gem({}, 36, kPurple), 1, -20) + place({52, 14}, gem({}, 36, kBlue), 1, 20) +
           gem({0, -6}, 54) + sparkle({-70, -38}, 14) + sparkle({66, -44}, 11, kYellow.light);
}

void addFreeGems(Catalog& catalog) {
    catalog.centred("free_gems_pop.png", {620, 600},
                    panel({0, 42}, {610, 516}) + ribbon({0, -198}, {430, 112}, "Free gems"));
    catalog.centred("w_gems_tex.png", {500, 56},
                    text({}, "Watch a video, get gems!", {.size = 42, .paint = kInk, .maxWidth = 490}));
    const Path tray = box({}, {400, 156}, 36);
    catalog.centred(
        "100_gems_box.png", {410, 166},
        grown(tray, kPurple.base, 3) + fill(tray, kNight.base) + clip(tray, rays({}, 240, kPurple.light, 0.7)));
    catalog.centred("100_gems.png", {370, 130},
                    place({-86, 4}, gemHeap()) + text({100, 0}, "+100", {66, kPink.dark, kWhite, 150}));
    addButton(catalog, "watch_video_btn.png", {330, 108}, {.tone = kOrange, .caption = "Watch", .video = true});
}

Svg victoryBoard() {
    Svg stars = glow({0, -300}, 110, kYellow.light, 0.8);
    for (const int side : {-1, 1}) stars += place({side * 138, -282}, star({}, 64), 1, side * 18);
    return panel({0, 102}, {620, 616}) + stars + star({0, -316}, 84) + smile({0, -314}, 72) +
           ribbon({0, -180}, {640, 124}, "Level complete!");
}

void addLevelComplete(Catalog& catalog) {
    catalog.centred("level_com_pop.png", {640, 820}, victoryBoard());
    catalog.centred("l_gems.png", {220, 92}, fill(box({}, {216, 88}, kRound), kPink.light, 0.4) + gem({-48, 0}, 38));
    catalog.centred("gems_collect_animation.png", {60, 60}, gem({}, 28));
    catalog.centred("progress_back1.png", {380, 46},
                    grown(box({}, {374, 40}, kRound), kPurple.dark, 3) + fill(box({}, {374, 40}, kRound), kNight.base));
    // Dark enough for the white percentage.
    catalog.centred("progress1.png", {368, 34},
                    plastic(box({}, {366, 32}, kRound), {kGreen.base, kGreen.dark, kGreen.dark}, {0, 1, 0}));
    catalog.centred("gift_box.png", kChestSize * 0.35f, place({}, rewardChest(false), 0.35));
    addButton(catalog, "com_btn_hn_0.png", {236, 106}, {.tone = kOrange, .icon = Icon::kHome, .caption = "Home"});
    addButton(catalog, "com_btn_hn_1.png", {236, 106}, {.icon = Icon::kPlay, .caption = "Next"});
}

void addPicturePack(Catalog& catalog) {
    Svg discs;
    for (int i = 0; i < 6; ++i) {
        const Tone& tone = kRainbow[(i + 1) % kRainbow.size()];
        discs += fill(circle({150 * (i % 3 - 1), i < 3 ? -105 : 60}, 64), radial({{0.3, tone.light}, {1, tone.base}}));
    }
    catalog.centred("new_itempop.png", {600, 680},
                    panel({0, 32}, {590, 616}) + discs + ribbon({0, -256}, {500, 116}, "New objects!"));
    // It turns behind its object, just outside it.
    Svg twinkles;
    for (int i = 0; i < 8; ++i) twinkles += i % 2 ? ball(polar(64, 45 * i), 5, kYellow) : star(polar(64, 45 * i), 11);
    catalog.centred("n_round_ani.png", {150, 150}, stroke(circle({}, 64), kYellow.dark, 3) + twinkles);
    addButton(catalog, "receive_btn.png", {340, 104}, {.icon = Icon::kGift, .caption = "Receive"});
}

Svg alarmClock() {
    Svg clock;
    for (const int side : {-1, 1}) {
        clock += stroke(cat("M", Point{side * 46, 62}, "L", Point{side * 64, 88}), kRed.dark, 15) +
                 place({side * 56, -68}, plastic("M-32 10A32 32 0 0 1 32 10Z", kYellow, {3, 3, 3}), 1, side * 38);
    }
    clock +=
        plastic(circle({}, 80), kRed, {4, 3, 0}) + grown(circle({}, 62), kRed.dark, 2) + fill(circle({}, 62), kWhite);
    for (int hour = 0; hour < 12; ++hour) clock += fill(circle(polar(53, 30 * hour), 3), kGrey.base);
    return clock + stroke("M0-42V-10L20-24", kInk, 6) + smile({0, 14}, 76);
}

Svg sadStar() {
    Svg face = stroke("M-18 38Q0 18 18 38", kInk, 6) + fill("M44 10Q58 32 44 36Q30 32 44 10Z", kBlue.base);
    for (const int side : {-1, 1}) {
        face += fill(ellipse({side * 26, -2}, {8, 11}), kInk) + fill(circle({side * 26 - 2, -6}, 3), kWhite);
    }
    return place({}, star({}, 112) + face, 1, -10);
}

void addLevelFailed(Catalog& catalog) {
    constexpr Size kTitle{520, 124};
    catalog.centred("level_failed_pop.png", {640, 660}, panel({0, 42}, {640, 556}));
    catalog.centred("times_up_tex.png", kTitle, ribbon({}, kTitle, "Time's up!", kBlue));
    catalog.centred("level_failed_tex.png", kTitle, ribbon({}, kTitle, "Level failed", kRed));
    catalog.centred("+6_second_img.png", {480, 240},
                    place({-118, 4}, alarmClock(), 1.1, -8) + text({116, -24}, "+60", {112, kGreen.dark}) +
                        text({116, 58}, "seconds", {.size = 50, .paint = kInk}));
    catalog.centred("lf_faile_star.png", {250, 240}, sadStar());
    addButton(catalog, "lf_continue_btn.png", {370, 124}, {.caption = "Continue", .video = true});
    addButton(catalog, "skip_lvl_btn2.png", {370, 124},
              {.tone = kOrange, .icon = Icon::kSkip, .caption = "Skip", .video = true});
    addButton(catalog, "lf_replay_btn.png", {140, 124}, {.tone = kBlue, .icon = Icon::kReplay});
}

const Collection kPopups([](Catalog& catalog) {
    addFreeGems(catalog);
    addLevelComplete(catalog);
    addPicturePack(catalog);
    addLevelFailed(catalog);
});

}  // namespace
}  // namespace art
