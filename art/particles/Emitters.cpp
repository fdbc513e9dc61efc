#include <string>

#include "art/baker/Catalog.h"
#include "art/kit/Palette.h"
#include "art/particles/Emitter.h"

namespace art::particles {
namespace {

constexpr Range kAllRound{90, 180};

std::vector<Color> rainbow(Color Tone::*shade) {
    std::vector<Color> colors;
    for (const Tone& tone : kRainbow) colors.push_back(tone.*shade);
    return colors;
}

/// Twinkles rising in the side margins of every overlay that ends a round, happy or not, between the lowest buttons
/// and the buttons at the sides, where no overlay has words. Its node stands at the window's centre.
Emitter sparkle() {
    return {.texture = "particle_spark.png",
            .colors = rainbow(&Tone::light),
            .count = 170,
            .duration = 4.5,
            .life = {1.3, 0.3},
            .origin = {-346, -200},
            .spread = {26, 130},
            .angle = {90, 12},
            .speed = {70, 35},
            .drag = 0.8,
            .startSize = 28,
            .endSize = 8,
            .sizeVariance = 6,
            .spin = {0, 90},
            .fadeOut = 0.5,
            .mirrored = true};
}

/// Stars lighting up all over the screen.
Emitter starShower() {
    return {.texture = "particle_star.png",
            .colors = rainbow(&Tone::base),
            .count = 110,
            .duration = 0.9,
            .life = {1.1, 0.3},
            .origin = {64, -56},  // Its node stands at (320, 568), off the screen's centre.
            .spread = {370, 640},
            .angle = kAllRound,
            .speed = {160, 100},
            .gravity = {0, -160},
            .drag = 1,
            .startSize = 52,
            .endSize = 16,
            .sizeVariance = 14,
            .spin = {0, 240},
            .fadeOut = 0.4};
}

/// A ring of golden stars that flies about `reach` units.
Emitter starBurst(double reach) {
    constexpr double kDrag = 4.5;
    return {.texture = "particle_star.png",
            .colors = {kYellow.base, kYellow.base, kYellow.light, kOrange.base, kWhite},
            .count = 24,
            .life = {0.7, 0.2},
            .spread = {12, 12},
            .angle = kAllRound,
            .speed = {reach * kDrag, 0.45 * reach * kDrag},
            .gravity = {0, -2 * reach},
            .drag = kDrag,
            .startSize = 0.3 * reach,
            .endSize = 0.1 * reach,
            .sizeVariance = 0.07 * reach,
            .spin = {0, 300},
            .fadeOut = 0.4};
}

/// Where two tiles meet: quick, so that it never hides the next pair.
Emitter matchSparkle() {
    Emitter sparkle = starBurst(110);
    sparkle.texture = "particle_spark.png";
    sparkle.colors = {kWhite, kYellow.light, kYellow.base, kPink.base, kBlue.light};
    sparkle.life = {0.5, 0.15};
    sparkle.startSize = 52;
    return sparkle;
}

/// Stars fizzing up along the whole of a finished tube of `slots` slots, from a node at its middle.
Emitter tubeFizz(int slots) {
    constexpr double kSlotHeight = 62;
    return {.texture = "particle_star.png",
            .colors = rainbow(&Tone::light),
            .count = 11.0 * slots,
            .duration = 0.35,
            .life = {0.8, 0.2},
            .spread = {30, kSlotHeight * slots / 2},
            .angle = {90, 55},
            .speed = {300, 130},
            .gravity = {0, -220},
            .drag = 2,
            .startSize = 30,
            .endSize = 10,
            .sizeVariance = 8,
            .spin = {0, 300},
            .fadeOut = 0.4};
}

/// Sparse enough to play through. Its node stands 50 above the middle of the top bar, whose lower edge lies 66 below
/// that middle: the flakes are born just under the bar, so that none falls over the counts on it.
/// It falls from the top of the board and melts away above the boosters and the combo bar, on both phones.
Emitter snowfall() {
    return {.texture = "particle_snow.png",
            .colors = {kWhite, kWhite, kSnow.base, kBlue.light},
            .count = 20,
            .duration = kEndless,
            .life = {3, 0.1},
            .origin = {0, -145},
            .spread = {450, 4},
            .angle = {270, 10},
            .speed = {290, 30},
            .startSize = 32,
            .endSize = 26,
            .sizeVariance = 12,
            .spin = {0, 80},
            .fadeOut = 0.2};
}

const Collection kEmitters([](Catalog& catalog) {
    const auto add = [&](const std::string& name, const Emitter& emitter) {
        catalog.written(name + ".plist", propertyList(emitter));
    };
    add("full_particle", sparkle());
    add("PhaseCompleteParticle", starShower());
    add("ToolCompleteParticle", starBurst(260));  // Shown at half size.
    add("pzl_star_particle", starBurst(130));
    add("play_sparkle", matchSparkle());
    add("snowParticles", snowfall());
    for (int slots = 3; slots <= 6; ++slots) add("particle_texture" + std::to_string(slots), tubeFizz(slots));
});

}  // namespace
}  // namespace art::particles
