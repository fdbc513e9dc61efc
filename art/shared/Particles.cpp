#include "art/kit/Kit.h"

namespace art {
namespace {

/// The particle files tint these, so they are white with a little grey for shape.
const Collection kParticles([](Catalog& catalog) {
    const Paint shaded = radial({{0.35, kWhite}, {1, "#cfcfcf"}}, {0.38, 0.3}, 0.8);
    const auto add = [&](const std::string& name, const Svg& drawing) {
        catalog.centred("particle_" + name + ".png", {32, 32}, blur(0.35, drawing));
    };
    add("star", fill(roundedPolygon(starCorners({0, 1}, 16.5, 8), 3), shaded));
    add("confetti", fill("M-13-7Q-6-11 0-7T13-7V7Q6 11 0 7T-13 7Z", shaded));
    add("snow", glow({}, 15, kWhite, 0.5) + icon({}, Icon::kSnowflake, 29, "#dedede"));
    add("spark", glow({}, 13) + sparkle({}, 15.5));
});

}  // namespace
}  // namespace art
