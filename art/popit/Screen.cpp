// What surrounds the pop-it board.

#include "art/shared/Motifs.h"

namespace art {
namespace {

constexpr int kBlastFrames = 3;

Svg background(Size size) {
    // The screen draws it taller by about this much, which would turn its bubbles into eggs.
    constexpr double kStretch = 1.18;
    // The backdrop is laid out 1366 x 1.18, about 1612, high and then squeezed back to 1366. The
    // glow sits at a share of the taller size, so it moves with the rest.
    const Size shown{size.x, size.y * kStretch};
    return stretch({1, 1 / kStretch},
                   backdrop(shown, "#58c4ff", "#b48cff", 0.14) + glow(shown * Point{0.5, 0.39}, 470, kWhite, 0.4));
}

/// Sparks that fly apart, and leave the bubble itself in view.
Svg blast(int frame) {
    constexpr int kSparks = 10;
    // From frame 1 to frame 3 the reach grows from 51 to 81 while the size shrinks from 9 to 5, so
    // the sparks get finer as they fly out.
    const double reach = 36 + 15 * frame;
    const double size = 11 - 2 * frame;
    Svg sparks;
    for (int i = 0; i < kSparks; ++i) {
        const double degrees = 360.0 * i / kSparks;
        // The ten sparks stand 36 degrees apart, short strokes at even places and sparkles at odd
        // ones. An even count keeps the two kinds alternating all the way round.
        sparks += i % 2
                      ? sparkle(polar(reach + 4, degrees), size * 1.7, kYellow.light)
                      : stroke(cat("M", polar(reach - size, degrees), "L", polar(reach + size, degrees)), kWhite, size);
    }
    return sparks;
}

Svg bonus(int amount) {
    const std::string words = cat("+", amount);
    return shadow(coin({78, 0}, 40) + text({-40, 0}, words, {88, kInk, kYellow.face(), 165}), 3);
}

Svg starTabIcon() {
    Svg drawing = plastic(roundedPolygon(starCorners({0, 2}, 58, 33), 12), kPink, {4, 3, 0});
    for (const Point spot : regularCorners({0, 2}, 25, 5)) drawing += ball(spot, 12, kSnow);
    return place({0, 2}, drawing, 0.42);
}

const Collection kPopItScreen([](Catalog& catalog) {
    constexpr Size kBackground{768, 1366};
    catalog.picture("pop_it_bg.png", kBackground, background(kBackground));
    addButton(catalog, "home_btn.png", {100, 100}, {.tone = kOrange, .icon = Icon::kHome});
    addButton(catalog, "pop_it_btn.png", {440, 170},
              {.icon = Icon::kReplay, .caption = "Pop It", .art = popItEmblem()});
    catalog.centred("p_obj_icon_2.png", {48, 48}, starTabIcon());
    for (int frame = 1; frame <= kBlastFrames; ++frame) {
        catalog.centred(cat("partical_blast_", frame, ".png"), {200, 200}, blast(frame));
    }
    // The pictures read +25, +50 and +75, while their file names carry only 1, 2 and 3.
    for (const int multiplier : {1, 2, 3}) {
        catalog.centred(cat("coin_bonus_", multiplier, ".png"), {260, 110}, bonus(25 * multiplier));
    }
});

}  // namespace
}  // namespace art
