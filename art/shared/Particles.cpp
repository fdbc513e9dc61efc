#include "art/kit/Kit.h"

namespace art {
namespace {

/// Six slender arms, which stay apart even on the smallest flake.
Svg snowflake() {
    Svg arms;
    for (int arm = 0; arm < 6; ++arm)
        arms += place({}, stroke("M0 0V-14M-4-11.5L0-8L4-11.5", kWhite, 2.2), 1, 60 * arm);
    return arms;
}

/// The particle files tint these, so they are white with a little grey for shape.
const Collection kParticles([](Catalog& catalog) {
    const Paint shaded = radial({{0.35, kWhite}, {1, "#cfcfcf"}}, {0.38, 0.3}, 0.8);
    const auto add = [&](const std::string& name, const Svg& drawing) {
        catalog.centred("particle_" + name + ".png", {32, 32}, blur(0.35, drawing));
    };
    add("star", fill(roundedPolygon(starCorners({0, 1}, 16.5, 8), 3), shaded));
    add("snow", snowflake());
    add("spark", glow({}, 13) + sparkle({}, 15.5));
});

}  // namespace
}  // namespace art
